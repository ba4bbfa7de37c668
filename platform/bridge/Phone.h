#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The phone's system services, reached through the class bridge. Each call may throw BridgeError. On the desktop
// the clipboard is real, vibration does nothing, and the secure id is random and kept between runs.
namespace Platform::Phone {

// A value of the system's secure settings, such as "android_id"; empty when there is none.
std::string GetSecureSetting(std::string_view name);
// The density that the system reports for the display, in dots per inch; 0 when it doesn't know.
int GetDensityDpi();

void SetClipboardText(std::string_view text);
std::string GetClipboardText();

// One buzz of the system's own length.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
// Pauses and buzzes in turn, in milliseconds, starting again from the index `repeat` (-1: once through).
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void CancelVibration();

}  // namespace Platform::Phone
