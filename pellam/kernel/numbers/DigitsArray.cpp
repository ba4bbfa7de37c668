/*
 * Copies and moves word arrays, whether their words sit inline or on the heap; both constructors
 * start from an empty array and run the matching assignment.
 */
#include "pellam/kernel/numbers/DigitsArray.h"

#include <algorithm>
#include <utility>

namespace Pellam {

DigitsArray::DigitsArray(const DigitsArray& other) { *this = other; }

DigitsArray::DigitsArray(DigitsArray&& other) noexcept { *this = std::move(other); }

DigitsArray& DigitsArray::operator=(const DigitsArray& other) {
    // Without the self check, Reset could free the words being copied. It picks storage by size,
    // so a heap array trimmed to 3 words is copied inline.
    if (this != &other) std::copy_n(other.Data(), other.m_Size, Reset(other.m_Size));
    return *this;
}

DigitsArray& DigitsArray::operator=(DigitsArray&& other) noexcept {
    if (this != &other) {
        std::copy_n(other.m_Inline, kInlineWords, m_Inline);
        m_Heap = std::move(other.m_Heap);
        m_Size = std::exchange(other.m_Size, 0);
    }
    return *this;
}

}  // namespace Pellam
