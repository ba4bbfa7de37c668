/*
 * Keeps one certificate path for the process; a WebSocket connection copies it when it is
 * constructed.
 */
#include "platform/net/Trust.h"

#include <utility>

namespace Platform {
namespace {

std::string s_PemFile;

}  // namespace

void SetTrustedCertificates(std::string pemFile) { s_PemFile = std::move(pemFile); }

const std::string& GetTrustedCertificates() { return s_PemFile; }

}  // namespace Platform
