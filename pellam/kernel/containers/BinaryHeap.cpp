/*
 * Keeps a binary heap in a flat array, where the parent of slot i is i / 2 and its children are 2i
 * and 2i + 1. Inserting puts an element after the last one and moves it up; removing fills the gap
 * with the last element and moves that up or down. Each move goes through Place, so an element
 * knows its slot and can ask for a rebuild by it. Slot 0 stays empty.
 */
#include "pellam/kernel/containers/BinaryHeap.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numeric.h"

namespace Pellam {
namespace {

constexpr int kSlotsAfterClear = 10;
constexpr int kMinGrowth = 4;
constexpr float kGrowthFactor = 1.6f;
constexpr int64_t kMaxSlots = 0x40000000;

[[noreturn]] void RefuseNull() { throw std::invalid_argument("BinaryHeap Not Support Insert Null Object"); }

}  // namespace

// An element that was never inserted has index 0, which holds nothing, so this does nothing for
// it.
void IBinaryHeapElement::RebuildHeap(BinaryHeapBase& heap) { heap.RebuildAtIndex(m_HeapIndex); }

void BinaryHeapBase::Clear() {
    m_LastChildIndex = 0;
    m_Array = std::vector<Slot>(kSlotsAfterClear);
}

void BinaryHeapBase::Sort(eBinaryHeapSortMode sortMode) {
    if (sortMode == m_SortMode) return;
    m_SortMode = sortMode;
    SortAsCurrentMode();
}

void BinaryHeapBase::RebuildAtIndex(int index) {
    if (!Holds(index)) return;
    if (index > 1 && IsBetter(m_Array[index], m_Array[index / 2])) {
        ProcolateUp(index);
    } else {
        ProcolateDown(index);
    }
}

void BinaryHeapBase::RemoveAt(int index) {
    if (!Holds(index)) return;
    Slot last = std::move(m_Array[m_LastChildIndex--]);
    // When the last element itself was removed, the count has already dropped below index and no
    // gap is left.
    if (!Holds(index)) return;
    Place(std::move(last), index);
    RebuildAtIndex(index);
}

void BinaryHeapBase::InsertOne(Slot element) {
    if (!element) RefuseNull();
    if (m_LastChildIndex + 1 >= Capacity()) ResizeArray(-1);
    m_Array[++m_LastChildIndex] = std::move(element);
    ProcolateUp(m_LastChildIndex);
}

void BinaryHeapBase::InsertBatch(const std::vector<Slot>& elements, eBinaryHeapBuildMode buildMode) {
    const int64_t needed = m_LastChildIndex + std::ssize(elements) + 1;
    if (needed > Capacity()) ResizeArray(needed);
    if (buildMode == eBinaryHeapBuildMode::kNLog) {
        for (const Slot& element : elements) InsertOne(element);
        return;
    }
    // Checked before any is placed, so a null leaves the heap's elements as they were; the
    // one-by-one mode keeps those that came before it.
    if (std::ranges::count(elements, Slot()) > 0) RefuseNull();
    for (const Slot& element : elements) Place(element, ++m_LastChildIndex);
    SortAsCurrentMode();
}

void BinaryHeapBase::ResizeArray(int64_t newSize) {
    if (newSize < 0) {
        // With 4 slots the factor gives 6, so the minimum step wins with 8; with 10 slots the
        // factor wins with 16 against 14.
        newSize = std::max(Capacity() + kMinGrowth, Base::RoundToInt(kGrowthFactor * static_cast<float>(Capacity())));
    }
    if (newSize > kMaxSlots) {
        throw std::length_error(
            "Binary Heap Size really large (2^18). A heap size this large is probably the cause of pathfinding "
            "running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure that it is not caused "
            "by a bug");
    }
    m_Array.resize(newSize);
}

void BinaryHeapBase::ProcolateUp(int index) {
    Slot element = std::move(m_Array[index]);
    for (; index > 1 && IsBetter(element, m_Array[index / 2]); index /= 2) Place(std::move(m_Array[index / 2]), index);
    Place(std::move(element), index);
}

void BinaryHeapBase::ProcolateDown(int index) {
    Slot element = std::move(m_Array[index]);
    for (int child = 2 * index; child <= m_LastChildIndex; child = 2 * index) {
        if (child < m_LastChildIndex && IsBetter(m_Array[child + 1], m_Array[child])) ++child;
        if (!IsBetter(m_Array[child], element)) break;
        Place(std::move(m_Array[child]), index);
        index = child;
    }
    Place(std::move(element), index);
}

bool BinaryHeapBase::IsBetter(const Slot& a, const Slot& b) const {
    return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore() : a->sortScore() > b->sortScore();
}

void BinaryHeapBase::Place(Slot element, int index) {
    element->SetHeapIndex(index);
    m_Array[index] = std::move(element);
}

void BinaryHeapBase::SortAsCurrentMode() {
    // Slots past half the count have no children. With 5 elements only slots 2 and 1 are sifted,
    // children before parents, so that the subtrees below are already in order.
    for (int index = m_LastChildIndex / 2; index >= 1; --index) ProcolateDown(index);
}

}  // namespace Pellam
