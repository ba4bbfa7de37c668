#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Tracked.h"

namespace Base {

// What a callback depends on: a tracked object (components, singletons), a shared one, or nothing.
class Owner {
public:
    Owner() = default;
    template <class T>
    Owner(T* object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            *this = Owner(Handle<T>(object));
        } else {
            static_assert(
                requires { object->weak_from_this(); },
                "An owner derives from Base::Tracked or std::enable_shared_from_this");
            *this = Owner(object->shared_from_this());
        }
    }
    template <class T>
    Owner(const Handle<T>& handle) : m_Kind(Kind::Tracked), m_Life(handle.GetLife()) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : m_Kind(Kind::Shared), m_Shared(object) {}
    template <class T>
    Owner(const std::weak_ptr<T>& object) : m_Kind(Kind::Shared), m_Shared(object) {}

    bool IsGone() const {
        return m_Kind == Kind::Tracked ? !m_Life.IsAlive() : m_Kind == Kind::Shared && m_Shared.expired();
    }
    // Keeps a shared owner alive for the length of a call.
    std::shared_ptr<const void> Pin() const { return m_Shared.lock(); }

    bool operator==(const Owner& other) const {
        return m_Life == other.m_Life && !m_Shared.owner_before(other.m_Shared) &&
               !other.m_Shared.owner_before(m_Shared);
    }

private:
    enum class Kind { None, Tracked, Shared };

    Kind m_Kind = Kind::None;
    Life m_Life;
    std::weak_ptr<const void> m_Shared;
};

template <class Signature>
class Delegate;

// A callback that is safe to keep: {owner, &Class::Method}, {owner, lambda}, a free function, or a lambda that
// touches no object. Calling an empty delegate, or one whose owner is gone, does nothing and gives R{}.
// Methods and free functions compare by what they name; a lambda equals only the copies of its delegate.
// A delegate may be reassigned or destroyed from inside its own call.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
        Delegate(F&& function)
        : Delegate(Owner{}, std::forward<F>(function)) {}

    template <class F>
    requires(!std::is_member_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
        Delegate(Owner owner, F&& function) {
        auto target = std::make_shared<Target>();
        if constexpr (std::is_pointer_v<std::decay_t<F>>) target->Name(std::decay_t<F>(function));
        target->owner = std::move(owner);
        target->call = std::forward<F>(function);
        m_Target = std::move(target);
    }

    // `object` is a pointer, a Handle or a shared_ptr; it is never owned.
    template <class P, class M>
    requires(std::is_member_function_pointer_v<M>&& std::is_invocable_r_v<R, M, decltype(&*std::declval<P>()), A...>)
        Delegate(const P& object, M method) {
        auto target = std::make_shared<Target>();
        target->Name(method);
        target->owner = Owner(object);
        target->call = [self = &*object, method](A... args) { return (self->*method)(std::forward<A>(args)...); };
        m_Target = std::move(target);
    }

    // Calls `inner` through `adapter(inner, args...)`, and compares, and is skipped once its owner is gone, as `inner`
    // is; so that a callback of another signature can stand where this one is wanted and still be found again.
    template <class Signature, class F>
    static Delegate Adapt(const Delegate<Signature>& inner, F adapter) {
        Delegate adapted;
        if (!inner.m_Target) return adapted;
        auto target = std::make_shared<Target>();
        target->owner = inner.m_Target->owner;
        target->name = inner.m_Target->name;
        target->named = inner.m_Target->named;
        target->inner = inner.m_Target;
        target->call = [inner, adapter = std::move(adapter)](A... args) -> R {
            return adapter(inner, std::forward<A>(args)...);
        };
        adapted.m_Target = std::move(target);
        return adapted;
    }

    R operator()(A... args) const {
        const std::shared_ptr<const Target> target = m_Target;
        if (!target) return R();
        const auto pin = target->owner.Pin();
        if (target->owner.IsGone()) return R();
        return target->call(std::forward<A>(args)...);
    }

    // Whether it was given a callback, whatever became of the owner.
    explicit operator bool() const { return m_Target != nullptr; }
    bool IsOwnerGone() const { return m_Target && m_Target->owner.IsGone(); }

    bool operator==(const Delegate& other) const {
        if (m_Target == other.m_Target) return true;
        if (m_Target && other.m_Target && m_Target->inner && m_Target->inner == other.m_Target->inner) return true;
        return m_Target && other.m_Target && m_Target->named && other.m_Target->named &&
               m_Target->name == other.m_Target->name && m_Target->owner == other.m_Target->owner;
    }

private:
    template <class>
    friend class Delegate;

    struct Target {
        Owner owner;
        std::function<R(A...)> call;
        // What an adapted delegate calls through, by which two adaptations of one lambda compare equal.
        std::shared_ptr<const void> inner;
        std::array<char, 2 * sizeof(void*)> name{};
        bool named = false;

        template <class F>
        void Name(F pointer) {
            static_assert(sizeof(F) <= sizeof(name));
            std::memcpy(name.data(), &pointer, sizeof(F));
            named = true;
        }
    };

    std::shared_ptr<const Target> m_Target;
};

// A list of delegates, called in the order they were added. A call goes to the listeners as they stood when it
// began, so they may add and remove freely. An exception reaches the caller and skips the rest.
template <class... A>
class Signal {
public:
    using Listener = Delegate<void(A...)>;

    void Add(Listener listener) {
        std::erase_if(m_Listeners, [](const Listener& other) { return other.IsOwnerGone(); });
        if (listener) m_Listeners.push_back(std::move(listener));
    }
    // Removes the newest equal listener.
    bool Remove(const Listener& listener) {
        const auto found = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
        if (found == m_Listeners.rend()) return false;
        m_Listeners.erase(std::next(found).base());
        return true;
    }
    void Clear() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Listeners.empty(); }
    std::size_t GetCount() const { return m_Listeners.size(); }

    void operator()(A... args) const {
        if (m_Listeners.empty()) return;
        for (const Listener& listener : std::vector<Listener>(m_Listeners)) listener(args...);
    }

private:
    std::vector<Listener> m_Listeners;
};

}  // namespace Base
