/*
 * Shortens amounts to a number with a one-letter unit, and prepares table texts by breaking lines
 * and splitting lists. Both amount formats share Shorten and differ only in the decimals they
 * show.
 */
#include "game/core/helpers/StringHelper.h"

#include <algorithm>

#include "base/Text.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/tables/TDLanguage.h"

namespace Torvane::Game::StringHelper {
namespace {

// `decimals` is given the amount's two true decimals and answers those to show.
template <class Decimals>
std::string Shorten(const Pellam::BigInteger& num, Decimals decimals) {
    constexpr std::string_view kSuffixes = "KMBTQYUPERNGHLSVXZDFWOCIJA";
    constexpr size_t kDigitsPerUnit = 3;
    const std::string digits = num.ToString();
    if (num < 1000) return digits;
    // 1234567 has 7 digits, so the unit is 2, which gives "1", "23" and "M". Amounts below 1000
    // have returned already, so the unit is at least 1. Past the last letter the whole part grows
    // instead.
    const size_t unit = std::min((digits.size() - 1) / kDigitsPerUnit, kSuffixes.size());
    const size_t point = digits.size() - unit * kDigitsPerUnit;
    return digits.substr(0, point) + "." + decimals(digits.substr(point, 2)) + kSuffixes[unit - 1];
}

}  // namespace

std::string FormatBigMoney(const Pellam::BigInteger& num) {
    return Shorten(num, [](const std::string& decimals) { return decimals; });
}

std::string FormatBigBonus(const Pellam::BigInteger& num) {
    // The upper bound is exclusive, so the digit is 1 to 8. Amounts below 1000 draw nothing.
    return Shorten(num, [](const std::string&) { return std::to_string(Pellam::RandomHelper::Range(1, 9)); });
}

std::string TurnLine(std::string_view origin) { return Base::Replace(origin, "~", "\n"); }

std::string TurnLineFromLanguageTable(std::string_view origin) {
    return TurnLine(Pellam::TDLanguageTable::Get(origin));
}

std::optional<std::vector<std::string>> GetStringArror(std::string_view origin) {
    if (origin.empty()) return std::nullopt;
    std::vector<std::string> pieces = Base::Split(origin, '|');
    // "a||b|" gives a and b, while "|" alone gives an empty list, not the missing one.
    std::erase(pieces, "");
    return pieces;
}

}  // namespace Torvane::Game::StringHelper
