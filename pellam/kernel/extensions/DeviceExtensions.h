#pragma once

#include <cstdint>
#include <string>

namespace Pellam::CustomExtensions {

// A dp is a pixel at 160 dpi, which is also what a screen of unknown density counts as.
float Pixel2DP(float pixel);
float DP2Pixel(float dp);

// Vibrates, unless the preferences say not to.
void DoBuzz(int64_t milliseconds);

// Throws std::runtime_error when the machine's name has no such address.
std::string GetLocalIPv4();
bool GetInternetState();

}  // namespace Pellam::CustomExtensions
