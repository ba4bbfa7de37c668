/*
 * Does arithmetic on large integers held as a sign flag and a magnitude of 64-bit words, the least
 * significant first. The loops over raw words pass carries upward; the magnitude functions size
 * and trim the results; the BigInteger methods settle the signs. Finished magnitudes must be
 * trimmed, because comparison looks at their sizes first. Zero may carry the negative flag, so a
 * sign test has to allow for it. The bitwise operations go through two's complement and back.
 */
#include "pellam/kernel/BigInteger.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "base/Text.h"

namespace Pellam {
namespace {

using Word = DigitsArray::Word;
using DoubleWord = unsigned __int128;

constexpr int kWordBits = DigitsArray::kWordBits;
constexpr Word kMaxWord = std::numeric_limits<Word>::max();
// A digit's index is its value, which limits the radix to 36.
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

Word High(DoubleWord value) { return static_cast<Word>(value >> kWordBits); }

Word Low(DoubleWord value) { return static_cast<Word>(value); }

DoubleWord Pair(Word high, Word low) { return DoubleWord{high} << kWordBits | low; }

// The loops over raw words. Each returns what it carries out of the top word, and may write over its input.

Word AddWords(Word* out, const Word* a, const Word* b, size_t size) {
    Word carry = 0;
    for (size_t i = 0; i < size; ++i) {
        Word sum;
        const Word over = __builtin_add_overflow(a[i], b[i], &sum);
        // At most one of the two additions overflows: if the first did, its sum is at most the
        // largest word less one, and a carry of 1 still fits.
        carry = over + __builtin_add_overflow(sum, carry, &out[i]);
    }
    return carry;
}

Word SubtractWords(Word* out, const Word* a, const Word* b, size_t size) {
    Word borrow = 0;
    for (size_t i = 0; i < size; ++i) {
        Word difference;
        const Word under = __builtin_sub_overflow(a[i], b[i], &difference);
        borrow = under + __builtin_sub_overflow(difference, borrow, &out[i]);
    }
    return borrow;
}

// out = in * factor + carry
Word ScaleWords(Word* out, const Word* in, size_t size, Word factor, Word carry) {
    for (size_t i = 0; i < size; ++i) {
        const DoubleWord product = DoubleWord{in[i]} * factor;
        // The high word of a product is at most the largest word less one, so adding the overflow
        // can't wrap it.
        carry = High(product) + __builtin_add_overflow(Low(product), carry, &out[i]);
    }
    return carry;
}

// out += in * factor
Word AddScaledWords(Word* out, const Word* in, size_t size, Word factor) {
    Word carry = 0;
    for (size_t i = 0; i < size; ++i) {
        const DoubleWord product = DoubleWord{in[i]} * factor;
        Word sum;
        const Word high = High(product) + __builtin_add_overflow(Low(product), out[i], &sum);
        // The largest product plus two full words just fills a double word, so the new carry fits
        // in one word.
        carry = high + __builtin_add_overflow(sum, carry, &out[i]);
    }
    return carry;
}

// out -= in * factor
Word SubtractScaledWords(Word* out, const Word* in, size_t size, Word factor) {
    Word borrow = 0;
    for (size_t i = 0; i < size; ++i) {
        const DoubleWord product = DoubleWord{in[i]} * factor;
        Word difference;
        const Word high = High(product) + __builtin_sub_overflow(out[i], Low(product), &difference);
        borrow = high + __builtin_sub_overflow(difference, borrow, &out[i]);
    }
    return borrow;
}

// Returns the remainder.
Word DivideWords(Word* out, const Word* in, size_t size, Word divisor) {
    Word remainder = 0;
    for (size_t i = size; i-- > 0;) {
        // Read first, because `out` may be the same array as `in`.
        const Word word = in[i];
        // The remainder is below the divisor, which keeps this quotient within one word.
        out[i] = Low(Pair(remainder, word) / divisor);
        remainder = word - out[i] * divisor;
    }
    return remainder;
}

Word ShiftWordsLeft(Word* out, const Word* in, size_t size, int bits) {
    // Multiplying by a power of two returns the bits pushed out of the top word, and a shift of 0
    // needs no special case. `bits` must be below the word size.
    return ScaleWords(out, in, size, Word{1} << bits, 0);
}

void ShiftWordsRight(Word* out, const Word* in, size_t size, int bits) {
    // Going upward reads each next word before it is overwritten, so shifting in place works.
    for (size_t i = 0; i < size; ++i) out[i] = Low(Pair(i + 1 < size ? in[i + 1] : 0, in[i]) >> bits);
}

// Inverts the words and adds one, in place. A 1 held in two words becomes all ones, which is -1;
// zero stays zero, as the carry runs out of the top.
void NegateWords(Word* words, size_t size) {
    Word carry = 1;
    for (size_t i = 0; i < size; ++i) carry = __builtin_add_overflow(~words[i], carry, &words[i]);
}

// Relies on both operands being trimmed: a longer one with a zero top word would wrongly count as
// larger.
int CompareMagnitudes(const DigitsArray& a, const DigitsArray& b) {
    if (a.Size() != b.Size()) return a.Size() < b.Size() ? -1 : 1;
    const Word* x = a.Data();
    const Word* y = b.Data();
    for (size_t i = a.Size(); i-- > 0;) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

void AddMagnitudes(const DigitsArray& longer, const DigitsArray& shorter, DigitsArray& sum) {
    const size_t size = longer.Size();
    const Word* words = longer.Data();
    // One extra word takes the last carry, and Trim drops it if it is zero. `sum` must not be one
    // of the operands, whose words are still to be read.
    Word* out = sum.Reset(size + 1);
    Word carry = AddWords(out, words, shorter.Data(), shorter.Size());
    for (size_t i = shorter.Size(); i < size; ++i) carry = __builtin_add_overflow(words[i], carry, &out[i]);
    out[size] = carry;
    sum.Trim();
}

// `larger` must not be below `smaller`, as the last borrow is dropped.
void SubtractMagnitudes(const DigitsArray& larger, const DigitsArray& smaller, DigitsArray& difference) {
    const size_t size = larger.Size();
    const Word* words = larger.Data();
    Word* out = difference.Reset(size);
    Word borrow = SubtractWords(out, words, smaller.Data(), smaller.Size());
    for (size_t i = smaller.Size(); i < size; ++i) borrow = __builtin_sub_overflow(words[i], borrow, &out[i]);
    difference.Trim();
}

// One step of long division (Knuth's Algorithm D). `window` has one word more than the divisor, whose top bit is set,
// and is left holding the remainder.
Word DivideWindow(Word* window, const Word* divisor, size_t size) {
    const Word top = divisor[size - 1];
    const DoubleWord head = Pair(window[size], window[size - 1]);
    // Divides the top two words of the window by the top word of the divisor. If that quotient
    // would not fit in a word, the largest word serves as the estimate.
    Word estimate = window[size] >= top ? kMaxWord : Low(head / top);
    DoubleWord rest = head - DoubleWord{estimate} * top;
    // Lowers the estimate while the divisor's second word shows it to be too high. Once `rest`
    // outgrows a word the test can't hold any more, and Low(rest) would lose its upper part.
    while (High(rest) == 0 && DoubleWord{estimate} * divisor[size - 2] > Pair(Low(rest), window[size - 2])) {
        --estimate;
        rest += top;
    }
    // Two words of the divisor bring the estimate within one of the truth.
    if (SubtractScaledWords(window, divisor, size, estimate) > window[size]) {
        --estimate;
        // The subtraction went below zero, so one divisor is added back. The carry out of this
        // addition cancels the borrow and is ignored.
        AddWords(window, window, divisor, size);
    }
    return estimate;
}

// The results must be fresh, and the remainder may be left out.
void DivideMagnitudes(const DigitsArray& a, const DigitsArray& b, DigitsArray& quotient, DigitsArray* remainder) {
    const size_t size = b.Size();
    if (size == 0) throw std::domain_error("Division by zero");
    // A smaller dividend leaves the fresh quotient at zero. Past this point `a` has at least as
    // many words as `b`, so `steps` can't wrap.
    if (CompareMagnitudes(a, b) < 0) {
        if (remainder) *remainder = a;
        return;
    }
    const size_t steps = a.Size() - size + 1;
    Word* out = quotient.Reset(steps);
    if (size == 1) {
        const Word rest = DivideWords(out, a.Data(), steps, b.Data()[0]);
        if (remainder) remainder->Assign(rest);
    } else {
        constexpr size_t kStackWords = 32;
        Word onStack[kStackWords];
        // The shifted divisor and dividend share one buffer, and the dividend needs a word more
        // for the bits shifted out. Small divisions avoid the heap: 4 and 20 words need 25 of the
        // 32.
        const size_t needed = size + a.Size() + 1;
        std::vector<Word> onHeap(needed > kStackWords ? needed : 0);
        Word* divisor = onHeap.empty() ? onStack : onHeap.data();
        Word* rest = divisor + size;

        // Shifting both numbers alike sets the divisor's top bit, as DivideWindow requires, and
        // leaves the quotient unchanged. Only the remainder has to be shifted back.
        const int shift = std::countl_zero(b.Data()[size - 1]);
        ShiftWordsLeft(divisor, b.Data(), size, shift);
        rest[a.Size()] = ShiftWordsLeft(rest, a.Data(), a.Size(), shift);
        // Goes from the top word down: each step leaves its remainder in `rest`, where it becomes
        // the upper part of the next window.
        for (size_t i = steps; i-- > 0;) out[i] = DivideWindow(rest + i, divisor, size);
        if (remainder) {
            ShiftWordsRight(remainder->Reset(size), rest, size, shift);
            remainder->Trim();
        }
    }
    quotient.Trim();
}

// Builds a magnitude from `count` digits, the most significant first.
template <class DigitAt>
DigitsArray FromDigits(size_t count, Word radix, DigitAt digitAt) {
    DigitsArray digits;
    // A digit below the radix has no more bits than the largest one.
    const size_t capacity = count * std::bit_width(radix - 1) / kWordBits + 1;
    Word* words = digits.Reset(capacity);
    std::fill_n(words, capacity, 0);
    size_t used = 0;
    for (size_t i = 0; i < count; ++i) {
        // Multiplies what is there by the radix and adds the digit, growing by a word when a carry
        // comes out. For "1a" in radix 16, the 1 is carried into the first word, then 1 * 16 + 10
        // gives 26. Leading zeros use no words.
        if (const Word carry = ScaleWords(words, words, used, radix, digitAt(i))) words[used++] = carry;
    }
    digits.Trim();
    return digits;
}

std::span<const uint8_t> CheckedSlice(std::span<const uint8_t> array, int offset, int length) {
    const auto size = std::ssize(array);
    if (offset < 0 || offset > size || length > size) throw std::out_of_range("offset");
    // Comparing with what is left after the offset avoids the overflow that offset + length could
    // have. An offset at the very end is valid with a length of 0.
    if (length < 0 || length > size - offset) throw std::out_of_range("length");
    return array.subspan(offset, length);
}

}  // namespace

// Accepts surrounding space, either letter case and a leading minus: "-1A" in radix 16 is -26.
// Empty text, or a character that is no digit of the radix, throws.
BigInteger::BigInteger(std::string_view digits, int radix) {
    const std::string lowered = Base::ToLower(Base::TrimView(digits));
    std::string_view text = lowered;
    if (text.empty()) throw std::out_of_range("digits");
    m_IsNegative = text.starts_with('-');
    if (m_IsNegative) text.remove_prefix(1);
    m_Digits = FromDigits(text.size(), radix, [&](size_t i) {
        const size_t digit = kDigits.find(text[i]);
        if (digit == kDigits.npos || static_cast<int>(digit) >= radix) throw std::out_of_range("digits");
        return digit;
    });
}

// Reads the bytes as an unsigned number, the most significant first: {1, 0} is 256.
BigInteger::BigInteger(std::span<const uint8_t> array)
    : m_Digits(FromDigits(array.size(), 256, [&](size_t i) { return array[i]; })) {}

BigInteger::BigInteger(std::span<const uint8_t> array, int offset, int length)
    : BigInteger(CheckedSlice(array, offset, length)) {}

// Adds `a` and `b`, taking the sign of `b` from the argument, so that Subtract can flip it without
// a copy. Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose
// sign wins: 3 + (-5) gives -(5 - 3) = -2.
BigInteger BigInteger::Sum(const BigInteger& a, const BigInteger& b, bool bIsNegative) {
    BigInteger result;
    if (a.m_IsNegative == bIsNegative) {
        const bool aLeads = a.m_Digits.Size() >= b.m_Digits.Size();
        AddMagnitudes((aLeads ? a : b).m_Digits, (aLeads ? b : a).m_Digits, result.m_Digits);
        result.m_IsNegative = bIsNegative;
    } else {
        const bool aLeads = CompareMagnitudes(a.m_Digits, b.m_Digits) >= 0;
        SubtractMagnitudes((aLeads ? a : b).m_Digits, (aLeads ? b : a).m_Digits, result.m_Digits);
        result.m_IsNegative = aLeads ? a.m_IsNegative : bIsNegative;
    }
    return result;
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Sum(leftSide, rightSide, rightSide.m_IsNegative);
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Sum(leftSide, rightSide, !rightSide.m_IsNegative);
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger result;
    if (leftSide.IsZero() || rightSide.IsZero()) return result;
    const size_t size = leftSide.m_Digits.Size();
    const size_t rows = rightSide.m_Digits.Size();
    const Word* words = leftSide.m_Digits.Data();
    const Word* factors = rightSide.m_Digits.Data();
    Word* out = result.m_Digits.Reset(size + rows);
    out[size] = ScaleWords(out, words, size, factors[0], 0);
    // Each row adds to words that earlier rows have written, and its carry is the first value put
    // in its top word. That is why `out` needs no clearing.
    for (size_t row = 1; row < rows; ++row) out[row + size] = AddScaledWords(out + row, words, size, factors[row]);
    result.m_Digits.Trim();
    result.m_IsNegative = leftSide.m_IsNegative != rightSide.m_IsNegative;
    return result;
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    DivideMagnitudes(leftSide.m_Digits, rightSide.m_Digits, quotient.m_Digits, nullptr);
    quotient.m_IsNegative = leftSide.m_IsNegative != rightSide.m_IsNegative;
    return quotient;
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    BigInteger remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return remainder;
}

void BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                        BigInteger& remainder) {
    // The caller's results may be the operands themselves.
    BigInteger whole;
    BigInteger rest;
    DivideMagnitudes(leftSide.m_Digits, rightSide.m_Digits, whole.m_Digits, &rest.m_Digits);
    whole.m_IsNegative = leftSide.m_IsNegative != rightSide.m_IsNegative;
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: -7 by 2
    // gives -3 and -1.
    rest.m_IsNegative = leftSide.m_IsNegative;
    quotient = std::move(whole);
    remainder = std::move(rest);
}

BigInteger BigInteger::Negate(BigInteger value) {
    value.m_IsNegative = !value.m_IsNegative;
    return value;
}

BigInteger BigInteger::Abs(BigInteger value) {
    value.m_IsNegative = false;
    return value;
}

// `words` must be at least the size of the magnitude; one word more leaves room for the sign.
DigitsArray BigInteger::TwosComplement(size_t words) const {
    DigitsArray result;
    Word* out = result.Reset(words);
    std::fill(std::copy_n(m_Digits.Data(), m_Digits.Size(), out), out + words, 0);
    if (m_IsNegative) NegateWords(out, words);
    return result;
}

template <class Operation>
BigInteger BigInteger::Bitwise(const BigInteger& a, const BigInteger& b, Operation operation) {
    // The extra word holds nothing but sign bits, all zeros or all ones, so after the operation it
    // tells the sign of the result. 6 & -4 is 0110 & ...1100 = 0100, which is 4.
    const size_t size = std::max(a.m_Digits.Size(), b.m_Digits.Size()) + 1;
    BigInteger result;
    result.m_Digits = a.TwosComplement(size);
    Word* words = result.m_Digits.Data();
    std::transform(words, words + size, b.TwosComplement(size).Data(), words, operation);
    result.m_IsNegative = words[size - 1] != 0;
    if (result.m_IsNegative) NegateWords(words, size);
    result.m_Digits.Trim();
    return result;
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Bitwise(leftSide, rightSide, std::bit_and<>());
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Bitwise(leftSide, rightSide, std::bit_or<>());
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Bitwise(leftSide, rightSide, std::bit_xor<>());
}

BigInteger BigInteger::Shifted(int64_t leftBits) const {
    // Shifting the complement rounds a negative value toward negative infinity.
    if (leftBits < 0 && IsNegative()) return ~(~*this).Shifted(leftBits);

    const size_t size = m_Digits.Size();
    // Whole words are moved and only the rest is shifted: 70 bits are one word and 6 bits.
    const size_t words = std::abs(leftBits) / kWordBits;
    const int bits = static_cast<int>(std::abs(leftBits) % kWordBits);
    BigInteger result;
    result.m_IsNegative = m_IsNegative;
    if (leftBits >= 0) {
        Word* out = std::fill_n(result.m_Digits.Reset(words + size + 1), words, 0);
        out[size] = ShiftWordsLeft(out, m_Digits.Data(), size, bits);
    } else if (words < size) {
        ShiftWordsRight(result.m_Digits.Reset(size - words), m_Digits.Data() + words, size - words, bits);
    }
    result.m_Digits.Trim();
    return result;
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    const int sign = leftSide.m_IsNegative ? -1 : 1;
    // Zeros with different flags are still equal.
    if (leftSide.m_IsNegative != rightSide.m_IsNegative) return leftSide.IsZero() && rightSide.IsZero() ? 0 : sign;
    return sign * CompareMagnitudes(leftSide.m_Digits, rightSide.m_Digits);
}

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > std::ssize(kDigits)) throw std::out_of_range("radix");
    if (IsZero()) return "0";

    // Each long division takes off as many digits as fit in a word.
    Word chunkScale = 1;
    int chunkDigits = 0;
    // The limit is tested before multiplying, so the scale can't overflow. Radix 10 gives 19
    // digits and a scale of 10^19.
    for (; chunkScale <= kMaxWord / radix; chunkScale *= radix) ++chunkDigits;

    std::string text;
    for (DigitsArray rest = m_Digits; rest.Size() > 0;) {
        Word chunk = DivideWords(rest.Data(), rest.Data(), rest.Size(), chunkScale);
        rest.Trim();
        // Every chunk but the last is filled up with zeros: 10^19 + 5 yields 5 and eighteen zeros,
        // then 1, and is reversed at the end.
        for (int i = 0; i < chunkDigits && (chunk > 0 || rest.Size() > 0); ++i, chunk /= radix) {
            text += kDigits[chunk % radix];
        }
    }
    if (m_IsNegative && radix == 10) text += '-';
    std::ranges::reverse(text);
    return text;
}

// Writes the two's complement in groups of 32 bits, without repeated sign groups. 255 gives "FF";
// -1 gives one sign group and its lowest group, sixteen F in all.
std::string BigInteger::ToHexString() const {
    const DigitsArray digits = TwosComplement(m_Digits.Size() + 1);
    const auto halfAt = [&](size_t i) { return static_cast<uint32_t>(digits.Data()[i / 2] >> (i % 2 * 32)); };
    const uint32_t signBits = IsNegative() ? UINT32_MAX : 0;
    size_t used = digits.Size() * 2;
    while (used > 1 && halfAt(used - 1) == signBits) --used;

    std::string text = fmt::format("{:X}", IsNegative() ? signBits : halfAt(--used));
    while (used > 0) text += fmt::format("{:08X}", halfAt(--used));
    return text;
}

template <class T>
T BigInteger::Narrow() const {
    if (*this < std::numeric_limits<T>::min() || *this > std::numeric_limits<T>::max()) {
        throw std::overflow_error(ToString() + " doesn't fit the integer type");
    }
    const Word magnitude = IsZero() ? 0 : m_Digits.Data()[0];
    // The unsigned negation also handles the lowest value: a magnitude of 2^63 stays 2^63 and
    // converts to the int64_t minimum.
    return static_cast<T>(m_IsNegative ? 0 - magnitude : magnitude);
}

int16_t BigInteger::ToInt16(const BigInteger& value) { return value.Narrow<int16_t>(); }

uint16_t BigInteger::ToUInt16(const BigInteger& value) { return value.Narrow<uint16_t>(); }

int32_t BigInteger::ToInt32(const BigInteger& value) { return value.Narrow<int32_t>(); }

uint32_t BigInteger::ToUInt32(const BigInteger& value) { return value.Narrow<uint32_t>(); }

int64_t BigInteger::ToInt64(const BigInteger& value) { return value.Narrow<int64_t>(); }

uint64_t BigInteger::ToUInt64(const BigInteger& value) { return value.Narrow<uint64_t>(); }

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) { return stream << value.ToString(); }

// Puts a comma wherever the number of characters still to come is a multiple of `offset`:
// "1234567" with 3 becomes "1,234,567". An offset of 0 changes nothing.
std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    std::string text;
    auto following = std::ssize(msg);
    for (const char c : msg) {
        text += c;
        --following;
        // Testing for 0 first avoids a division by zero. The minus sign gets no comma, so
        // "-123456" becomes "-123,456".
        if (offset != 0 && following >= 2 && following % offset == 0 && c != '-') text += ',';
    }
    return text;
}

}  // namespace Pellam
