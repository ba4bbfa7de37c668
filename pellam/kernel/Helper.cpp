/*
 * Parses table text into numbers, lists and vectors. The list parsers split the text first and run
 * a scalar parser over each piece, so a bad piece becomes a 0 in its place and the others keep
 * their positions. The vector parsers are built on the float list in turn.
 */
#include "pellam/kernel/Helper.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/Time.h"
#include "pellam/kernel/ConvertAll.h"

namespace Pellam::Helper {

int64_t GetCurrentTimeSecond() { return Engine::Time::UtcNow().Ticks() / Base::TimeSpan::kTicksPerSecond; }

int String2Int(std::string_view value) { return Base::ParseInt(value).value_or(0); }

int64_t String2Int64(std::string_view value) { return Base::ParseInt64(value).value_or(0); }

float String2Float(std::string_view value) { return Base::ParseFloat(value).value_or(0); }

// Text that isn't an integer above 0 is still tried as a word.
bool String2Bool(std::string_view value) { return String2Int(value) > 0 || Base::ParseBool(value).value_or(false); }

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    if (value.empty() || splitter.empty()) return {};
    // The first character may take several bytes.
    size_t length = 1;
    while (length < splitter.size() && (splitter[length] & 0xC0) == 0x80) ++length;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a three-byte splitter is used
    // whole, while of ", " only the comma counts.
    return Base::Split(value, splitter.substr(0, length));
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter) {
    return ConvertAll(String2ListString(value, splitter), String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    return ConvertAll(String2ListString(value, splitter), String2Float);
}

std::vector<int> String2IntArray(std::string_view data, std::string_view split) {
    return data.empty() && !split.empty() ? std::vector{0} : String2ListInt(data, split);
}

Vector2 String2Vector2(std::string_view pos, char split) { return Vector2(String2Vector3(pos, split)); }

Vector3 String2Vector3(std::string_view pos, char split) {
    std::vector<float> values = String2ListFloat(pos, {&split, 1});
    // "1,2" has given {1, 2}, and the resize makes it {1, 2, 0}. It also makes the three indexes
    // below valid for text of any length.
    values.resize(3);
    return {values[0], values[1], values[2]};
}

bool IsConfigStringValid(std::string_view value) {
    return !value.empty() && value != "-1" && value != "null" && value != "Null" && value != "NULL";
}

}  // namespace Pellam::Helper
