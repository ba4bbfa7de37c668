#pragma once

#include <cstdint>
#include <string_view>

#include "base/DateTime.h"

// Local moments measured against now. A `target` is a tick count as decimal text.
namespace Pellam::TimeHelper {

// A stored count of ticks or milliseconds. Throws std::invalid_argument for text that is no integer.
int64_t ParseCount(std::string_view text);

// The earliest moment for an empty text. A count beyond the calendar throws std::out_of_range.
Base::DateTime TicksToDateTime(std::string_view target);
// Whole seconds since then; the largest int for an empty text.
int64_t PassSecond(std::string_view target);

Base::TimeSpan GetSurplusTime(Base::DateTime targetTime);
Base::TimeSpan GetPastTime(Base::DateTime targetTime);

bool IsToday(Base::DateTime targetTime);
bool IsYesterday(Base::DateTime targetTime);

}  // namespace Pellam::TimeHelper
