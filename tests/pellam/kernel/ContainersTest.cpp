/*
 * Tests the linked list, the search tree and the heap by comparing them with plain vectors or
 * known orders while elements are added, changed and removed. Scored fits both the tree and the
 * heap, and fixed seeds make the random runs repeatable.
 */
#include <gmock/gmock.h>

#include <random>

#include "pellam/kernel/containers/BinaryHeap.h"
#include "pellam/kernel/containers/SCBinarySearchTree.h"

namespace Pellam {
namespace {

using testing::ElementsAre;

struct Scored : IBinaryHeapElement, IBinarySearchTreeElement {
    explicit Scored(float value) : score(value) {}
    float sortScore() const override { return score; }
    float SortScore() const override { return score; }

    float score;
};

using Item = std::shared_ptr<Scored>;

// With only 50 possible scores, 200 items must include equal ones, which is what tests the order
// among equals.
std::vector<Item> RandomItems(size_t count, std::mt19937& random) {
    std::vector<Item> items;
    while (items.size() < count) items.push_back(std::make_shared<Scored>(random() % 50));
    return items;
}

template <class Container>
auto Contents(const Container& container) {
    const auto walk = container.Iterator();
    std::vector<decltype(walk->Next())> contents;
    while (walk->HasNext()) contents.push_back(walk->Next());
    return contents;
}

TEST(SCLinkedList, RemovesByValueAndPosition) {
    SCLinkedList<int> list;
    EXPECT_FALSE(list.RemoveAt(0));
    EXPECT_EQ(list.TailData(), 0);
    for (int value : {2, 3, 4, 3}) list.InsertTail(value);
    list.InsertHead(1);

    EXPECT_FALSE(list.Remove(9));
    EXPECT_FALSE(list.RemoveAt(5));
    EXPECT_TRUE(list.Remove(3));
    // A negative position acts as the head: after the first 3 is gone the list is 1, 2, 4, 3, and
    // this removes the 1.
    EXPECT_TRUE(list.RemoveAt(-1));
    EXPECT_THAT(Contents(list), ElementsAre(2, 4, 3));
    EXPECT_EQ(list.Query(3), 2);
}

TEST(SCBinarySearchTree, StaysInStableOrderThroughRemovals) {
    std::mt19937 random(1);
    std::vector<Item> items = RandomItems(200, random);
    SCBinarySearchTree<Scored> tree;
    tree.Insert(items);
    EXPECT_THROW(tree.Insert(nullptr), std::invalid_argument);

    std::ranges::stable_sort(items, {}, &Scored::score);
    while (!items.empty()) {
        const auto victim = items.begin() + random() % items.size();
        tree.Remove(*victim);
        items.erase(victim);
        // The items are compared as pointers, so removing another item with the same score would
        // fail here.
        ASSERT_EQ(Contents(tree), items);
    }
}

TEST(BinaryHeap, KeepsOrderAndSlotsThroughChanges) {
    std::mt19937 random(2);
    BinaryHeap<Scored> heap(RandomItems(100, random), eBinaryHeapSortMode::kMin);
    heap.Insert(RandomItems(100, random), eBinaryHeapBuildMode::kNLog);
    for (int round = 0; round < 100; ++round) {
        const Item changed = heap.GetElement(1 + random() % heap.Count());
        changed->score = random() % 50;
        // Changing a score in place breaks the heap order, so this must come before the heap is
        // used again.
        changed->RebuildHeap(heap);
        heap.RemoveAt(1 + random() % heap.Count());
    }
    for (int slot = 1; slot <= heap.Count(); ++slot) ASSERT_EQ(heap.GetElement(slot)->heapIndex(), slot);

    std::vector<float> rising;
    while (rising.size() < 50) rising.push_back(heap.Pop()->score);
    // Half of the 100 items left were popped in rising order. The rest now come out falling, and
    // inserting each at index 50 turns them round, so the whole list must rise. Pop gives null
    // once the heap is empty.
    heap.Sort(eBinaryHeapSortMode::kMax);
    while (const Item item = heap.Pop()) rising.insert(rising.begin() + 50, item->score);
    EXPECT_EQ(rising.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(rising));
}

TEST(BinaryHeap, GrowsByItsFactorAndRefusesNull) {
    BinaryHeap<Scored> heap(128, eBinaryHeapSortMode::kMin);
    EXPECT_THROW(heap.Insert(nullptr), std::invalid_argument);
    while (heap.Count() < 127) heap.Insert(std::make_shared<Scored>(0));
    EXPECT_EQ(heap.Capacity(), 128);
    heap.Insert(std::make_shared<Scored>(0));
    // Slots count from 1, so a capacity of 128 holds 127 elements and the 128th makes it grow, by
    // about 1.6 times.
    EXPECT_EQ(heap.Capacity(), 205);
}

}  // namespace
}  // namespace Pellam
