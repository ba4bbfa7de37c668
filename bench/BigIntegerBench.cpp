/*
 * Times addition, multiplication, division and comparison on both number types, over identical
 * operands. Each registration instantiates one template, which draws its operands before the timed
 * loop, so that generating them isn't measured.
 */
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <functional>
#include <type_traits>

#include "pellam/kernel/BigInteger.h"

// The same expressions on our big integers and on GMP's. Ours should take at most twice as long.
namespace {

using Pellam::BigInteger;

template <class Number>
Number RandomNumber(gmp_randclass& random, int64_t bits) {
    // Setting the top bit fixes the length at exactly that many bits, and keeps a divisor from
    // being zero.
    const mpz_class value = random.get_z_bits(bits) | mpz_class(1) << (bits - 1);
    return Number(value.get_str());
}

template <class Number, class Operation>
void Evaluate(benchmark::State& state) {
    using Result = std::conditional_t<std::is_same_v<Operation, std::less<>>, bool, Number>;
    // Operands of one size would make a division trivial.
    constexpr int kRightShare = std::is_same_v<Operation, std::divides<>> ? 2 : 1;

    // The default seed is the same on every call, so both types get equal operands at each size.
    gmp_randclass random(gmp_randinit_default);
    Number a = RandomNumber<Number>(random, state.range(0));
    Number b = RandomNumber<Number>(random, state.range(0) / kRightShare);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&a);
        benchmark::DoNotOptimize(&b);
        // GMP's arithmetic operators return unevaluated expressions; converting to Result forces
        // the calculation inside the loop.
        Result result = Operation()(a, b);
        benchmark::DoNotOptimize(&result);
    }
}

void OperandBits(benchmark::internal::Benchmark* benchmark) { benchmark->RangeMultiplier(2)->Range(64, 512); }

BENCHMARK(Evaluate<BigInteger, std::plus<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<mpz_class, std::plus<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<BigInteger, std::multiplies<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<mpz_class, std::multiplies<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<BigInteger, std::divides<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<mpz_class, std::divides<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<BigInteger, std::less<>>)->Apply(OperandBits);
BENCHMARK(Evaluate<mpz_class, std::less<>>)->Apply(OperandBits);

}  // namespace
