#pragma once

#include <span>

#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game::FormulaCaculator {

// A value at a level, by one of the curves that a table may name by number. With arguments a, b, c and n = lvl - 1:
//   1  a + b * lvl                       4  a + b * (lvl + 1)^4
//   2  a + (b + c * i) for i = 0 to n    7  a + b * n + c * n * (n - 1) / 2
//   3  a * ((lvl + 1)^b + c)
// Powers are taken in single precision and truncated. Any other type, or too few arguments, gives 0.
Pellam::BigInteger CalcFormulaVal(int type, int lvl, std::span<const Pellam::BigInteger> args);

}  // namespace Torvane::Game::FormulaCaculator
