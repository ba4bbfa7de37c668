/*
 * Turns a big amount into a short decimal text with a unit, or into how full a bar is. Scale
 * splits the decimal digits into a unit number, the part before the point and two decimals, and
 * both the text and the float functions build on that split. BarShare compares through floats only
 * after it has made sure that neither number has lost a unit.
 */
#include "game/core/helpers/BigIntToShortHelper.h"

#include <algorithm>

#include "base/Parse.h"

namespace Torvane::Game::BigIntToShortHelper {
namespace {

// Unit k is 1000^k.
constexpr int kDigitsPerUnit = 3;
constexpr int kNamedUnits = 4;
constexpr int kLetters = 26;
constexpr int kLastUnit = kNamedUnits + 4 * kLetters;

// An amount as its unit and the digits around the decimal point. Working on the decimal text takes no division.
struct Scaled {
    int unit = 0;
    std::string whole;
    std::string hundredths;
};

Scaled Scale(const Pellam::BigInteger& num) {
    const std::string digits = num.ToString();
    if (num <= 1000) return {0, digits, {}};
    const int length = static_cast<int>(digits.size());
    const bool isPowerOfTen = digits.front() == '1' && digits.find_first_not_of('0', 1) == std::string::npos;
    // 2500000 has 7 digits, so (7 - 1) / 3 gives unit 2 and the parts "2" and "50". An exact power
    // of ten counts one digit less and so stays a unit lower: 1000000 gives (7 - 2) / 3 = 1 and
    // "1000". Past the last unit only the whole part grows.
    const int unit = std::min((length - (isPowerOfTen ? 2 : 1)) / kDigitsPerUnit, kLastUnit);
    const int point = length - unit * kDigitsPerUnit;
    return {unit, digits.substr(0, point), digits.substr(point, 2)};
}

// aa to zz, aA to zZ, Aa to Zz, AA to ZZ.
std::string LetterSuffix(int unit) {
    // Unit 5 is block 0, letter 0, "aa". Unit 31 opens block 1 with "aA", and unit 108 is block 3,
    // letter 25, "ZZ".
    const int block = (unit - kNamedUnits - 1) / kLetters;
    const int letter = (unit - kNamedUnits - 1) % kLetters;
    return {static_cast<char>((block / 2 ? 'A' : 'a') + letter), static_cast<char>((block % 2 ? 'A' : 'a') + letter)};
}

std::string GetString(const Scaled& amount, std::string_view sympol, std::string_view seg) {
    return (amount.whole + "." + amount.hundredths).append(seg).append(sympol);
}

std::string GetStringNofloat(const Scaled& amount, std::string_view sympol, std::string_view seg) {
    return std::string(amount.whole).append(seg).append(sympol);
}

}  // namespace

std::string BigToShortString(const Pellam::BigInteger& num, std::string_view seq, ShortType showtype) {
    constexpr std::string_view kShortNames[kNamedUnits] = {"K", "M", "B", "T"};
    constexpr std::string_view kLongNames[kNamedUnits] = {"K", "Million", "Billion", "Trillion"};

    const Scaled amount = Scale(num);
    if (amount.unit == 0) return amount.whole;
    if (amount.unit > kNamedUnits) {
        const std::string suffix = LetterSuffix(amount.unit);
        return showtype == ShortType::ShortLine ? GetString(amount, suffix, seq)
                                                : GetStringNofloat(amount, suffix, seq);
    }
    if (showtype == ShortType::LongLine) return GetString(amount, kLongNames[amount.unit - 1], seq);
    const bool isSeparated = showtype == ShortType::NoFloat && amount.unit == 1;
    return GetString(amount, kShortNames[amount.unit - 1], isSeparated ? seq : std::string_view());
}

float BigToShortFloat(const Pellam::BigInteger& num) {
    const Scaled amount = Scale(num);
    return Base::ParseFloat(amount.unit == 0 ? amount.whole : GetString(amount, {}, {})).value_or(0);
}

float BarShare(const Pellam::BigInteger& value, const Pellam::BigInteger& max) {
    constexpr int kPercent = 100;
    if (value <= 0) return 0;
    if (value >= max) return 1;
    // Both numbers are below 1000 here, so their floats share unit 0 and can be divided.
    if (max < 1000) return BigToShortFloat(value) / BigToShortFloat(max);
    // The divisor is at least 10. Its truncation can push the quotient past 100, hence the cap:
    // 1098 of 1099 gives 1098 / 10 = 109.
    return std::min(BigToShortFloat(value / (max / kPercent)) / kPercent, 1.f);
}

}  // namespace Torvane::Game::BigIntToShortHelper
