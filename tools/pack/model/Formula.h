#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Pack {

// What a formula may draw on.
struct FormulaScope {
    std::function<std::optional<float>(std::string_view name)> lookUp;
    std::function<float()> draw;  // The next chance number, from 0 to 1.
};

// Works out arithmetic such as `width / 2 - 0.1`, `i % 2`, `sin(i * 30)` or `-1~1` (a chance number in that
// range). Throws std::invalid_argument, saying what is wrong.
float EvaluateFormula(std::string_view text, const FormulaScope& scope);

}  // namespace Pack
