#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellam {

namespace DeviceID {

// The phone's secure id, or "android" when it gives none.
std::string GetAndroidID();
// That, an underscore, and the device's unique id.
std::string Get();

}  // namespace DeviceID

namespace DeviceInfoHelper {

// This platform has no advertising identifier.
inline bool HasIDFA() { return false; }
inline std::string GetIDFA() { return {}; }

std::string GetDeviceModel();
std::string GetUUID();

}  // namespace DeviceInfoHelper

// Durations are in milliseconds. A failure of the phone's service reaches the caller.
namespace CustomVibration {

inline bool HasVibrator() { return true; }
void Vibrate();
void Vibrate(int64_t milliseconds);
// Pauses and buzzes in turn, starting again from the index `repeat`; -1 plays it once.
void Vibrate(const std::vector<int64_t>& pattern, int repeat);
void Cancel();

}  // namespace CustomVibration
}  // namespace Pellam
