/*
 * Evaluates a numbered level curve in big integers, using single-precision floats only for the
 * powers. Truncate carries those float results over to BigInteger, and CalcFormulaVal combines
 * them with the arguments.
 */
#include "game/core/helpers/FormulaCaculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numeric.h"
#include "base/Parse.h"

namespace Torvane::Game::FormulaCaculator {
namespace {

using Pellam::BigInteger;

// Exact for every float, which may be far beyond 64 bits. An infinity counts as the largest float.
BigInteger Truncate(float value) {
    using Limits = std::numeric_limits<float>;
    if (std::abs(value) < (1 << Limits::digits) || std::isnan(value)) return Base::ToInt(value);
    int exponent = 0;
    const float fraction = std::frexp(std::clamp(value, Limits::lowest(), Limits::max()), &exponent);
    // From 2^24 on, a float is a whole number with at most 24 significant bits, so those bits are
    // taken as an int and shifted into place: 2^24 is 0.5 * 2^25, hence 2^23 << 1.
    return BigInteger(Base::ToInt(std::ldexp(fraction, Limits::digits))) << (exponent - Limits::digits);
}

// (lvl + 1)^4, as the sum of the differences between fourth powers.
BigInteger FourthPower(int lvl) {
    BigInteger sum;
    for (int level = lvl; level >= 0; --level) {
        const auto k = static_cast<float>(level);
        // This is (k + 1)^4 - k^4, so level 1 sums 15 + 1 = 16. Each term is rounded as a float by
        // itself, so a closed form would give other values at high levels.
        sum += Truncate(6 * k * k + 4 * Base::Pow(k, 3) + 4 * k + 1);
    }
    return sum;
}

}  // namespace

BigInteger CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args) {
    if (args.size() < (type == 1 || type == 4 ? 2u : 3u)) return 0;
    const int n = Base::WrapSub(lvl, 1);
    switch (type) {
        case 1: return lvl * args[1] + args[0];
        // One of lvl and n is even, so halving first loses nothing: level 4 gives 4 * 3 / 2 = 6
        // times c.
        case 2: return lvl <= 0 ? args[0] : BigInteger(lvl) * n / 2 * args[2] + lvl * args[1] + args[0];
        case 3: {
            const float exponent = Base::ParseFloat(args[1].ToString()).value_or(0);
            return (Truncate(Base::Pow(static_cast<float>(lvl) + 1, exponent)) + args[2]) * args[0];
        }
        case 4: return args[0] + args[1] * FourthPower(lvl);
        case 7: return args[0] + args[1] * n + args[2] * Base::WrapMul(n, Base::WrapSub(n, 1)) / 2;
        default: return 0;
    }
}

}  // namespace Torvane::Game::FormulaCaculator
