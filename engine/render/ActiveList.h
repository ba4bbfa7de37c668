#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

// The enabled components of one class, in the order they were enabled. A component holds an Entry, joins in OnEnable
// and leaves in OnDisable. Whoever walks the list must not run hooks meanwhile; a member may leave during a walk,
// though, and is skipped from then on.
//
// The members lie in one array, since the frame walks the lists after drawing, when the caches are cold. One that
// leaves leaves a gap, and joining closes the gaps once they outnumber the members.
template <class T>
class ActiveList {
public:
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        void Join(T* member) {
            Leave();
            Slots& slots = Members();
            if (s_Gaps > slots.size() / 2) Close();
            m_Place = slots.size();
            slots.push_back({member, this});
            m_Joined = true;
        }
        void Leave() {
            if (!m_Joined) return;
            Members()[m_Place] = {};
            ++s_Gaps;
            m_Joined = false;
        }

    private:
        friend class ActiveList;

        std::size_t m_Place = 0;
        bool m_Joined = false;
    };

    // Reads the array anew at every step, and stops at its end.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        Iterator() = default;

        reference operator*() const { return Members()[m_Place].member; }
        Iterator& operator++() {
            ++m_Place;
            SkipGaps();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            return IsDone() ? other.IsDone() : !other.IsDone() && m_Place == other.m_Place;
        }

    private:
        friend class ActiveList;

        explicit Iterator(std::size_t place) : m_Place(place) { SkipGaps(); }

        bool IsDone() const { return m_Place >= Members().size(); }
        void SkipGaps() {
            const Slots& slots = Members();
            while (m_Place < slots.size() && !slots[m_Place].member) ++m_Place;
        }

        std::size_t m_Place = static_cast<std::size_t>(-1);
    };

    struct Range {
        Iterator begin() const { return Iterator(0); }
        Iterator end() const { return Iterator(); }
        bool empty() const { return begin() == end(); }
    };

    static Range Get() { return {}; }

private:
    struct Slot {
        T* member = nullptr;
        Entry* entry = nullptr;
    };
    using Slots = std::vector<Slot>;

    static Slots& Members() {
        static Slots members;
        return members;
    }

    // Keeps the order of those that remain.
    static void Close() {
        Slots& slots = Members();
        std::size_t kept = 0;
        for (const Slot& slot : slots) {
            if (!slot.member) continue;
            slot.entry->m_Place = kept;
            slots[kept++] = slot;
        }
        slots.resize(kept);
        s_Gaps = 0;
    }

    static inline std::size_t s_Gaps = 0;
};

}  // namespace Engine
