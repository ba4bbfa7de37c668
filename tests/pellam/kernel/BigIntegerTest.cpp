/*
 * Checks BigInteger against GMP on random operands, then pins down by hand what GMP cannot judge:
 * which text and bytes are accepted, which errors are thrown, the hex form, heap use and digit
 * grouping. The random part carries most of the arithmetic, so an operator added to the class
 * belongs in its list.
 */
#include "pellam/kernel/BigInteger.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <random>

namespace Pellam {
namespace {

// Words of all zeros, all ones and single bits are what provoke long carries and the rare corrections in division.
mpz_class RandomOperand(std::mt19937_64& random) {
    constexpr uint64_t kAwkward[] = {0, 1, UINT64_MAX, UINT64_MAX - 1, 1ull << 63, (1ull << 63) - 1};
    mpz_class value;
    // The limit is drawn once: one time in eight a number has up to 39 words, otherwise at most 5.
    // No words at all gives zero.
    for (uint64_t words = random() % (random() % 8 == 0 ? 40 : 6); words > 0; --words) {
        value = (value << 64) + (random() % 3 == 0 ? random() : kAwkward[random() % std::size(kAwkward)]);
    }
    if (random() % 2) value >>= random() % 64;
    return random() % 2 ? mpz_class(-value) : value;
}

TEST(BigInteger, AgreesWithGmp) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937_64 random(7);
    for (int round = 0; round < 10000 && !HasFailure(); ++round) {
        const mpz_class x = RandomOperand(random);
        // Equal operands would hardly ever come up by chance, and they test a difference of 0 and
        // a quotient of 1.
        const mpz_class y = round % 50 == 0 ? x : RandomOperand(random);
        const int count = static_cast<int>(random() % 200);
        const int radix = 11 + static_cast<int>(random() % 26);
        SCOPED_TRACE(x.get_str() + " and " + y.get_str() + ", shift " + std::to_string(count));
        const BigInteger a(x.get_str());
        const BigInteger b(y.get_str(radix), radix);
        const auto expect = [](const BigInteger& actual, const mpz_class& wanted, const char* operation) {
            EXPECT_EQ(actual.ToString(), wanted.get_str()) << operation;
            // A result can print correctly and still be stored differently from the same number
            // read from text; the comparison catches that.
            EXPECT_EQ(actual, BigInteger(wanted.get_str())) << operation;
            EXPECT_EQ(actual.IsNegative(), wanted < 0) << operation;
        };

        expect(a + b, x + y, "+");
        expect(a - b, x - y, "-");
        expect(a * b, x * y, "*");
        // GMP's operators truncate here, so -7 / 2 is -3 with remainder -1. Its right shift rounds
        // down instead, so -7 >> 1 is -4, and BigInteger must keep the same difference.
        if (y != 0) expect(a / b, x / y, "/");
        if (y != 0) expect(a % b, x % y, "%");
        expect(a & b, x & y, "&");
        expect(a | b, x | y, "|");
        expect(a ^ b, x ^ y, "^");
        expect(~a, ~x, "~");
        expect(-a, -x, "negation");
        expect(a << count, x << count, "<<");
        expect(a >> count, x >> count, ">>");
        EXPECT_EQ(BigInteger::Compare(a, b), (x > y) - (x < y));
        // With a radix given, the text is that of the magnitude: -255 in radix 16 reads "ff".
        EXPECT_EQ(a.ToString(radix), mpz_class(abs(x)).get_str(radix));
    }
}

TEST(BigInteger, ReadsTextAndBytesStrictly) {
    // A lone minus sign reads as zero and outer spaces are ignored, whereas a space between digits
    // is an error.
    for (const char* zero : {"0", "-0", "-", " 000 "}) EXPECT_EQ(BigInteger(zero).ToString(), "0") << zero;
    for (const char* bad : {"", " ", "+1", "1 2", "1.5", "12a", "--1"}) {
        EXPECT_THROW(BigInteger{bad}, std::out_of_range) << bad;
    }
    EXPECT_EQ(BigInteger("12A", 16), 298);

    const uint8_t bytes[] = {0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    // Bytes are read as unsigned with the highest first, so a leading 0xFF does not make the
    // number negative.
    EXPECT_EQ(BigInteger(bytes).ToString(16), "ff0102030405060708");
    EXPECT_EQ(BigInteger(bytes, 1, 2), 0x0102);
    EXPECT_THROW(BigInteger(bytes, 8, 2), std::out_of_range);
}

TEST(BigInteger, ReportsWhatItCannotDo) {
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger(0) % 0, std::domain_error);
    EXPECT_THROW(BigInteger(1).ToString(37), std::out_of_range);
    EXPECT_THROW(BigInteger::ToInt32(2147483648), std::overflow_error);
    EXPECT_THROW(BigInteger::ToUInt64(-1), std::overflow_error);
    EXPECT_EQ(BigInteger::ToInt32(INT32_MIN), INT32_MIN);
    EXPECT_EQ(BigInteger::ToInt64(INT64_MIN), INT64_MIN);
    EXPECT_EQ(BigInteger::ToUInt64(UINT64_MAX), UINT64_MAX);
}

TEST(BigInteger, HexShowsThirtyTwoBitWords) {
    // Negative values are shown in two's complement, filled up with sign bits to whole 32-bit
    // words: -4294967296 fits in two words, while one less needs three. Leading zeros of positive
    // values are dropped.
    const std::pair<BigInteger, const char*> cases[] = {{0, "0"},
                                                        {2147483648, "80000000"},
                                                        {BigInteger(10) << 64, "A0000000000000000"},
                                                        {-1, "FFFFFFFFFFFFFFFF"},
                                                        {-4294967296, "FFFFFFFF00000000"},
                                                        {-4294967297, "FFFFFFFFFFFFFFFEFFFFFFFF"}};
    for (const auto& [value, hex] : cases) EXPECT_EQ(value.ToHexString(), hex);
}

TEST(BigInteger, KeepsValuesOf128BitsOffTheHeap) {
    const BigInteger large = (BigInteger(1) << 128) - 1;
    // More values than the allocator keeps in its thread cache, which its statistics count as in use.
    std::vector<BigInteger> results;
    // The vector takes its memory before the first reading, so only the numbers could change the
    // count. They stay alive in it until the second reading, including the products, which need
    // 256 bits.
    results.reserve(400);
    const size_t before = mallinfo2().uordblks;
    while (results.size() < results.capacity()) {
        results.push_back(large + large);
        results.push_back(large * large);
        results.push_back(large / (large >> 3));
        results.push_back(large);
    }
    EXPECT_EQ(mallinfo2().uordblks, before);
}

TEST(BigIntHelper, SeparatesGroupsButNotTheSign) {
    // The sign does not count as a digit, or "-123" would become "-,123". An offset of 0 leaves
    // the text unchanged.
    const std::tuple<const char*, int, const char*> cases[] = {{"1234567", 3, "1,234,567"}, {"123", 3, "123"},
                                                               {"-123456", 3, "-123,456"},  {"-123", 3, "-123"},
                                                               {"123", 1, "1,23"},          {"1234", 0, "1234"}};
    for (const auto& [text, offset, wanted] : cases) {
        EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(text, offset), wanted);
    }
}

}  // namespace
}  // namespace Pellam
