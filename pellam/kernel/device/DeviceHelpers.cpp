/*
 * Passes identity and vibration requests on to the platform layer. Only the read of the Android id
 * handles exceptions here; elsewhere they reach the caller.
 */
#include "pellam/kernel/device/DeviceHelpers.h"

#include "base/Console.h"
#include "platform/bridge/Phone.h"
#include "platform/system/Device.h"

namespace Pellam {

std::string DeviceID::GetAndroidID() {
    std::string id;
    try {
        id = Platform::Phone::GetSecureSetting("android_id");
    } catch (const std::exception& error) {
        Base::Console::Error(error.what());
    }
    // Covers both an empty setting and a failed read, since id is still empty after the exception
    // is logged.
    return id.empty() ? "android" : id;
}

std::string DeviceID::Get() { return GetAndroidID() + "_" + DeviceInfoHelper::GetUUID(); }

std::string DeviceInfoHelper::GetDeviceModel() { return Platform::Device::GetModel(); }

std::string DeviceInfoHelper::GetUUID() { return Platform::Device::GetUniqueId(); }

void CustomVibration::Vibrate() { Platform::Phone::Vibrate(); }

void CustomVibration::Vibrate(int64_t milliseconds) { Platform::Phone::Vibrate(milliseconds); }

void CustomVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Platform::Phone::Vibrate(pattern, repeat);
}

void CustomVibration::Cancel() { Platform::Phone::CancelVibration(); }

}  // namespace Pellam
