#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

// The two forms in which the analytics code keeps dates in the preferences. Neither depends on the locale.
namespace Pellam::DateText {

// "Thursday, 15 January 2026"
std::string ToLongDate(Base::DateTime time);
std::optional<Base::DateTime> ParseLongDate(std::string_view text);

// "01/15/2026 12:00:00"
std::string ToGeneral(Base::DateTime time);
std::optional<Base::DateTime> ParseGeneral(std::string_view text);

}  // namespace Pellam::DateText
