#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Pellam {

// The words of a big number, least significant first. The first few live inside the object: enough for the product
// of two 128-bit values, so that everyday arithmetic never reaches the heap.
class DigitsArray {
public:
    using Word = uint64_t;
    static constexpr int kWordBits = 64;

    DigitsArray() = default;
    DigitsArray(const DigitsArray& other);
    DigitsArray(DigitsArray&& other) noexcept;
    DigitsArray& operator=(const DigitsArray& other);
    DigitsArray& operator=(DigitsArray&& other) noexcept;

    size_t Size() const { return m_Size; }
    Word* Data() { return m_Heap ? m_Heap.get() : m_Inline; }
    const Word* Data() const { return m_Heap ? m_Heap.get() : m_Inline; }

    // Forgets the value and gives `size` words for the caller to fill.
    Word* Reset(size_t size) {
        m_Heap.reset(size > kInlineWords ? new Word[size] : nullptr);
        m_Size = size;
        return Data();
    }

    void Assign(Word word) { *Reset(word != 0) = word; }

    // Drops leading zero words. Zero has no words at all.
    void Trim() {
        const Word* words = Data();
        size_t size = m_Size;
        while (size > 0 && words[size - 1] == 0) --size;
        m_Size = size;
    }

private:
    static constexpr size_t kInlineWords = 4;

    Word m_Inline[kInlineWords] = {};
    std::unique_ptr<Word[]> m_Heap;
    size_t m_Size = 0;
};

}  // namespace Pellam
