#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The static methods of the app's own activity class. Each may throw Platform::BridgeError.
namespace Pellam::AppActivity {

using Bytes = std::vector<std::uint8_t>;

// Whether the ad adapter writes its log lines; true in an app without the class.
bool ApplovinMaxAdsLog();
void AfInitSuccess();
std::string GetOpenUdid();
Bytes HttpCompress(const std::string& json);
Bytes HttpEncrypt(const Bytes& data);
Bytes HttpDecrypt(const Bytes& data);

}  // namespace Pellam::AppActivity
