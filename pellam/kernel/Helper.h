#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/Common.h"

// Turns configuration text into values without ever failing: what doesn't parse is 0 or false. Any thread may use it.
namespace Pellam::Helper {

// Whole seconds of UTC since the start of year 1.
int64_t GetCurrentTimeSecond();

int String2Int(std::string_view value);
int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);
// An integer above 0, or the word "true".
bool String2Bool(std::string_view value);

// These split at the first character of `splitter` and keep empty pieces. An empty value or splitter gives no pieces.
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
// Like String2ListInt, but empty data is one piece, and so one 0.
std::vector<int> String2IntArray(std::string_view data, std::string_view split);

// Missing components are 0 and surplus ones are ignored.
Vector2 String2Vector2(std::string_view pos, char split = ',');
Vector3 String2Vector3(std::string_view pos, char split = ',');

// False for the ways a table says "nothing": empty, "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view value);

}  // namespace Pellam::Helper
