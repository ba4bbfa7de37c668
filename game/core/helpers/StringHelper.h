#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/kernel/BigInteger.h"

// A second short form of amounts, with one-letter units from K to A, and helpers for the texts of tables.
namespace Torvane::Game::StringHelper {

// 999, 1.00K, 1.23M.
std::string FormatBigMoney(const Pellam::BigInteger& num);
// The same with one random decimal, drawn from RandomHelper, in place of the true ones.
std::string FormatBigBonus(const Pellam::BigInteger& num);

// A table cell can't hold a line break, so it writes "~".
std::string TurnLine(std::string_view origin);
std::string TurnLineFromLanguageTable(std::string_view origin);
// The pieces between "|" that aren't empty; nothing for the empty text.
std::optional<std::vector<std::string>> GetStringArror(std::string_view origin);

}  // namespace Torvane::Game::StringHelper
