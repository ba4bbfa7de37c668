/*
 * Hands out the generation slots by which handles notice that their target is gone. A new object
 * takes an idle slot and records its generation; EndLife raises that number, so old copies of the
 * Life stop matching, and offers the slot for reuse.
 */
#include "base/Tracked.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "base/TypeName.h"

namespace Base {
namespace {

struct Slots {
    std::mutex mutex;
    // A deque, since growing at the end leaves pointers to its elements valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> idle;
};

// Never destroyed: handles in other statics may still be read while the process exits.
Slots& GetSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = GetSlots();
    const std::scoped_lock lock(slots.mutex);
    if (slots.idle.empty()) slots.idle.push_back(&slots.generations.emplace_back(0));
    m_Life = {slots.idle.back(), *slots.idle.back()};
    slots.idle.pop_back();
}

void Tracked::EndLife() {
    if (m_Ended) return;
    m_Ended = true;
    Slots& slots = GetSlots();
    const std::scoped_lock lock(slots.mutex);
    auto* slot = const_cast<std::uint32_t*>(m_Life.slot);
    ++*slot;
    slots.idle.push_back(slot);
}

void ThrowNullHandle(const std::type_info& handleType) { throw std::logic_error("Null " + FullTypeName(handleType)); }

}  // namespace Base
