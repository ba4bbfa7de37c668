#pragma once

#include <string>
#include <string_view>

#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

enum class ShortType {
    ShortLine,  // 2.50M and 3.00aa
    LongLine,   // 2.50 Million and 3 aa
    NoFloat,    // 2.50M and 3 aa
};

// The short text in which every screen shows an amount: K, M, B and T, then "aa" to "ZZ". Decimals are cut, never
// rounded, and an amount takes a unit only once it exceeds it: 1000 shows as it is, and a million as 1000.00K.
namespace BigIntToShortHelper {

// `seq` goes between number and unit, where the style has a separator.
std::string BigToShortString(const Pellam::BigInteger& num, std::string_view seq = {},
                             ShortType showtype = ShortType::ShortLine);
// The number of the short text without its unit: 1.5 for both 1500 and a million and a half.
float BigToShortFloat(const Pellam::BigInteger& num);

// How full a bar is that shows `value` of `max`, from 0 to 1. From a maximum of 1000 on it moves in whole percent.
float BarShare(const Pellam::BigInteger& value, const Pellam::BigInteger& max);

}  // namespace BigIntToShortHelper
}  // namespace Torvane::Game
