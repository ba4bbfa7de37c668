#pragma once

#include <list>

namespace Engine {

// The enabled components of one class, in the order they were enabled. A component holds an Entry, joins in OnEnable
// and leaves in OnDisable. Whoever walks the list must not run hooks meanwhile.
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
            m_Place = Members().insert(Members().end(), member);
            m_Joined = true;
        }
        void Leave() {
            if (m_Joined) Members().erase(m_Place);
            m_Joined = false;
        }

    private:
        typename std::list<T*>::iterator m_Place;
        bool m_Joined = false;
    };

    static const std::list<T*>& Get() { return Members(); }

private:
    static std::list<T*>& Members() {
        static std::list<T*> members;
        return members;
    }
};

}  // namespace Engine
