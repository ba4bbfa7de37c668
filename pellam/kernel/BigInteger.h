#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "pellam/kernel/numbers/DigitsArray.h"

namespace Pellam {

// A signed integer of any size, for coins, damage and everything else that outgrows 64 bits. It is a plain value,
// and allocates nothing while it fits in 128 bits.
//
// Errors are thrown: std::out_of_range names the bad argument, std::domain_error is a division by zero, and
// std::overflow_error a value too large for the type asked for.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) : m_IsNegative(value < T{}) {
        const auto bits = static_cast<DigitsArray::Word>(value);
        m_Digits.Assign(m_IsNegative ? 0 - bits : bits);
    }

    // An optional "-" and digits of either case, with white space around them. A lone "-" is zero.
    explicit BigInteger(std::string_view digits, int radix = 10);

    // The bytes as an unsigned big-endian number.
    explicit BigInteger(std::span<const uint8_t> array);
    BigInteger(std::span<const uint8_t> array, int length) : BigInteger(array, 0, length) {}
    BigInteger(std::span<const uint8_t> array, int offset, int length);

    bool IsZero() const { return m_Digits.Size() == 0; }
    bool IsNegative() const { return m_IsNegative && !IsZero(); }

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    // The quotient is truncated toward zero, and the remainder has the sign of the dividend.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static void Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                       BigInteger& remainder);
    static BigInteger Negate(BigInteger value);
    static BigInteger Abs(BigInteger value);
    static BigInteger Increment(const BigInteger& value) { return Add(value, 1); }
    static BigInteger Decrement(const BigInteger& value) { return Subtract(value, 1); }

    // These treat a value as two's complement with an endless run of sign bits. A negative count shifts the other way.
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& value) { return Subtract(-1, value); }
    static BigInteger LeftShift(const BigInteger& value, int count) { return value.Shifted(count); }
    static BigInteger RightShift(const BigInteger& value, int count) { return value.Shifted(-int64_t{count}); }

    // 1, 0 or -1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& value) const { return Compare(*this, value) == 0; }

    // Lower-case digits in a radix from 2 to 36. Only radix 10 shows the sign.
    std::string ToString(int radix = 10) const;
    // Upper-case two's complement in 32-bit words; a negative value begins with one word of sign bits.
    std::string ToHexString() const;

    static int16_t ToInt16(const BigInteger& value);
    static uint16_t ToUInt16(const BigInteger& value);
    static int32_t ToInt32(const BigInteger& value);
    static uint32_t ToUInt32(const BigInteger& value);
    static int64_t ToInt64(const BigInteger& value);
    static uint64_t ToUInt64(const BigInteger& value);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

    BigInteger operator-() const { return Negate(*this); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger operator<<(int count) const { return LeftShift(*this, count); }
    BigInteger operator>>(int count) const { return RightShift(*this, count); }

    BigInteger& operator+=(const BigInteger& other) { return *this = Add(*this, other); }
    BigInteger& operator-=(const BigInteger& other) { return *this = Subtract(*this, other); }
    BigInteger& operator*=(const BigInteger& other) { return *this = Multiply(*this, other); }
    BigInteger& operator/=(const BigInteger& other) { return *this = Divide(*this, other); }
    BigInteger& operator%=(const BigInteger& other) { return *this = Modulus(*this, other); }
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }

private:
    static BigInteger Sum(const BigInteger& a, const BigInteger& b, bool bIsNegative);
    template <class Operation>
    static BigInteger Bitwise(const BigInteger& a, const BigInteger& b, Operation operation);

    BigInteger Shifted(int64_t leftBits) const;
    DigitsArray TwosComplement(size_t words) const;
    template <class T>
    T Narrow() const;

    DigitsArray m_Digits;       // The magnitude, without leading zero words.
    bool m_IsNegative = false;  // Means nothing when the magnitude is zero.
};

namespace BigIntHelper {

// Puts a comma after every `offset` characters, counted from the right: "-1234567" with 3 gives "-1,234,567".
// The last two characters are never parted, and an offset of 0 changes nothing.
std::string Convert2CurrencyFormat(std::string_view msg, int offset = 3);

}  // namespace BigIntHelper
}  // namespace Pellam
