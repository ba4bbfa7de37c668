#pragma once

#include <string>

namespace Platform {

// Makes later TLS connections trust the certificates of this PEM file instead of the system's; empty goes back to
// the system's. Verification itself can't be switched off. Main thread only.
void SetTrustedCertificates(std::string pemFile);
const std::string& GetTrustedCertificates();

}  // namespace Platform
