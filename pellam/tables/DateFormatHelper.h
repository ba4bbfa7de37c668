#pragma once

#include <cstdint>
#include <string>

// A number of seconds as text for the player. Unit words come from the language table and follow their numbers
// directly; the examples show 90061 seconds.
namespace Pellam::DateFormatHelper {

// The largest unit alone: "1Day".
std::string FormatMaxUnitDayOutOne(int64_t timestamp);
// The two largest, down to minutes and seconds: "1Day1Hours".
std::string FormatMaxUnitDayOutTwo(int64_t timestamp);
// The same in colour markup: around each number, or around the whole with the other word for hours.
std::string FormatColorMaxUnitDayOutTwo(int64_t timestamp);
std::string FormatColorMaxUnitDayOutTwoEx(int64_t timestamp);
// The two largest as a clock: "1:01".
std::string FormatMaxUnitTimeOutTwo(int64_t timestamp);
// Every unit from the largest down.
std::string FormatRemainTime(int64_t timestamp);

// "25:01:01". Below an hour the hours are left out, unless `showHour` asks for them.
std::string FormatTime(int seconds, bool showHour = false);

// Day 1 is today and day 2 tomorrow; later ones are so many days ahead, in words.
std::string FormatDateDayNum(int dayNum);
// From 1 to 99 in the words for one to ten: 12 is "ten two", 20 "two ten" and 21 "two one".
std::string FormatCaseDayNum(int dayNum);

}  // namespace Pellam::DateFormatHelper
