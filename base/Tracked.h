#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Base {

// Names one life of one object: a slot that is never freed, and the generation the slot had when the object took it.
// It may be copied on any thread; IsAlive belongs to the thread that ends the object.
struct Life {
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot != nullptr && *slot == generation; }
    bool operator==(const Life&) const = default;
};

// Base of every object that handles and delegates may refer to without owning it. A copy is another object.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    Life GetLife() const { return m_Life; }

protected:
    // Nulls every handle ahead of the destructor. May be repeated.
    void EndLife();

private:
    Life m_Life;
    bool m_Ended = false;
};

[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

// A reference that reads as null once its target is gone. Going through a null handle throws std::logic_error.
// Handles are equal when they were made from the same object, even after it is gone, so they serve as keys.
// T may be incomplete wherever the handle is only held.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Also from a tracked class to an interface of it that isn't tracked itself.
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target)
        : m_Target(target), m_Life(target ? target->GetLife() : Life{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : m_Target(other.Get()), m_Life(other.GetLife()) {}

    // The pointer is good for the running call only.
    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    T* operator->() const {
        if (!m_Life.IsAlive()) ThrowNullHandle(typeid(Handle));
        return m_Target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_Life.IsAlive(); }

    // The same object as a U, or null when it isn't one.
    template <class U>
    Handle<U> As() const {
        Handle<U> result;
        result.m_Target = dynamic_cast<U*>(Get());
        if (result.m_Target) result.m_Life = m_Life;
        return result;
    }

    Life GetLife() const { return m_Life; }

    bool operator==(std::nullptr_t) const { return !m_Life.IsAlive(); }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return m_Life == other.GetLife();
    }
    bool operator==(const Tracked* other) const { return other ? m_Life == other->GetLife() : !m_Life.IsAlive(); }

private:
    template <class>
    friend class Handle;

    T* m_Target = nullptr;
    Life m_Life;
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;

}  // namespace Base

template <class T>
struct std::hash<Base::Handle<T>> {
    std::size_t operator()(const Base::Handle<T>& handle) const noexcept {
        return std::hash<const void*>{}(handle.GetLife().slot) ^ handle.GetLife().generation;
    }
};
