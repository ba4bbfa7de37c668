/*
 * Converts between pixels and dp, lets a stored preference gate vibration, and passes on the
 * network address and reachability that the platform reports.
 */
#include "pellam/kernel/extensions/DeviceExtensions.h"

#include <stdexcept>

#include "engine/app/Prefs.h"
#include "pellam/kernel/Defines.h"
#include "pellam/kernel/device/DeviceHelpers.h"
#include "pellam/kernel/device/DisplayMetricsUtil.h"
#include "platform/system/Device.h"

namespace Pellam::CustomExtensions {

// Goes by the engine's density, not the system's, which DisplayMetricsUtil's own conversions
// prefer, so the results can differ. Nothing is rounded here.
float Pixel2DP(float pixel) { return pixel * DisplayMetricsUtil::DEFAULT_DPI / DisplayMetricsUtil::GetScreenDPI(); }

float DP2Pixel(float dp) { return DisplayMetricsUtil::GetScreenDPI() / DisplayMetricsUtil::DEFAULT_DPI * dp; }

void DoBuzz(int64_t milliseconds) {
    // A preference that was never stored reads as 1, so buzzing starts out switched on.
    if (Engine::Prefs::GetInt(EngineDefine::BUZZ_STATE, 1) > 0 && CustomVibration::HasVibrator()) {
        CustomVibration::Vibrate(milliseconds);
    }
}

std::string GetLocalIPv4() {
    const std::optional<std::string> address = Platform::Device::FindOwnIPv4();
    if (!address) throw std::runtime_error("This machine's name has no IPv4 address");
    return *address;
}

bool GetInternetState() { return Platform::Device::IsNetworkReachable(); }

}  // namespace Pellam::CustomExtensions
