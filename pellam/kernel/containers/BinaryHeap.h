#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Pellam {

enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };

// How a batch goes in: one by one, or all at once with a single restoring of the order.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

class BinaryHeapBase;

// What a heap holds: something with a score, which is told its slot each time it moves.
class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;

    virtual float sortScore() const = 0;

    int heapIndex() const { return m_HeapIndex; }
    void SetHeapIndex(int index) { m_HeapIndex = index; }

    // Call this after the score has changed.
    virtual void RebuildHeap(BinaryHeapBase& heap);

private:
    int m_HeapIndex = 0;
};

// The part of BinaryHeap that doesn't depend on the type of its elements. Slots count from 1.
class BinaryHeapBase {
public:
    bool HasValue() const { return m_LastChildIndex > 0; }
    int Count() const { return m_LastChildIndex; }
    int Capacity() const { return static_cast<int>(m_Array.size()); }

    // Drops the elements without telling them.
    void Clear();
    void Sort(eBinaryHeapSortMode sortMode);

    // A slot that holds no element is ignored.
    void RebuildAtIndex(int index);
    void RemoveAt(int index);

protected:
    using Slot = std::shared_ptr<IBinaryHeapElement>;

    BinaryHeapBase(int minSize, eBinaryHeapSortMode sortMode) : m_Array(minSize), m_SortMode(sortMode) {}

    void InsertOne(Slot element);
    void InsertBatch(const std::vector<Slot>& elements, eBinaryHeapBuildMode buildMode);
    Slot ElementAt(int index) const { return Holds(index) ? m_Array[index] : nullptr; }

    // A negative size asks for the next step of growth.
    void ResizeArray(int64_t newSize);
    void ProcolateUp(int index);
    void ProcolateDown(int index);

private:
    bool Holds(int index) const { return index >= 1 && index <= m_LastChildIndex; }
    bool IsBetter(const Slot& a, const Slot& b) const;
    void Place(Slot element, int index);
    void SortAsCurrentMode();

    std::vector<Slot> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

// A priority queue of shared IBinaryHeapElements, with the smallest or the largest score on top. Equal scores come
// out in no particular order. Asking for an element that isn't there gives null, and inserting null throws
// std::invalid_argument.
template <class T>
class BinaryHeap : public BinaryHeapBase {
public:
    using Element = std::shared_ptr<T>;

    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : BinaryHeapBase(minSize, sortMode) {}
    BinaryHeap(std::span<const Element> dataArray, eBinaryHeapSortMode sortMode)
        : BinaryHeapBase(static_cast<int>(dataArray.size()) + 1, sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    void Insert(Element element) { InsertOne(std::move(element)); }
    void Insert(std::span<const Element> dataArray, eBinaryHeapBuildMode buildMode) {
        InsertBatch({dataArray.begin(), dataArray.end()}, buildMode);
    }

    Element GetElement(int index) const { return std::static_pointer_cast<T>(ElementAt(index)); }
    Element Top() const { return GetElement(1); }
    Element Pop() {
        Element top = Top();
        RemoveAt(1);
        return top;
    }
};

}  // namespace Pellam
