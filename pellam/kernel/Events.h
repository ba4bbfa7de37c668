#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "pellam/kernel/EventSystem.h"

namespace Pellam {

// A typed event is a small struct declared beside its id. It names the id as `kId` and lists its members, in the
// order that they travel in Args, as `static constexpr auto Fields()`; a trailing std::optional member travels only
// when it holds a value. An event whose one slot can hold more than one kind packs itself instead, with
// `Args ToArgs() const` and `static E FromArgs(const Args&)`.
//
// Senders and listeners go through Events:: and Subscriptions, so that the payload of an id is written once and a
// wrong one doesn't compile. The bus itself still carries Args: a listener of any id (a tutorial trigger, say) hears
// exactly what a typed send packs, and a typed listener reads what a raw send of the same layout gives it.
template <class E>
concept SelfPackedEvent = requires(const E& event, const Args& args) {
    { event.ToArgs() } -> std::same_as<Args>;
    { E::FromArgs(args) } -> std::same_as<E>;
};

template <class E>
concept BusEvent = std::is_enum_v<std::remove_cvref_t<decltype(E::kId)>> && std::default_initializable<E> &&
    (SelfPackedEvent<E> || requires { E::Fields(); });

// An event that carries nothing: Notice<EventID::OnReloadClip>.
template <auto Id>
requires std::is_enum_v<decltype(Id)>
struct Notice {
    static constexpr auto kId = Id;
    static constexpr auto Fields() { return std::tuple<>(); }
};

template <auto A, auto B>
inline constexpr bool kSameId = [] {
    if constexpr (std::is_same_v<decltype(A), decltype(B)>) {
        return A == B;
    } else {
        return false;
    }
}();

// Where the event of an id stands among E; past the end when none has it.
template <auto Id, class... E>
constexpr std::size_t IndexOfId() {
    std::size_t index = 0;
    (void)((kSameId<E::kId, Id> || (++index, false)) || ...);
    return index;
}

// The events of one range, by which an id finds its payload: List::Of<Id>. No two may share an id.
template <class... E>
struct EventList {
    template <auto Id>
    static constexpr std::size_t kCount = (std::size_t{kSameId<E::kId, Id>} + ... + 0);
    static constexpr bool kUnique = ((kCount<E::kId> == 1) && ...);

    template <auto Id>
    requires(kCount<Id> == 1) using Of = std::tuple_element_t<IndexOfId<Id, E...>(), std::tuple<E...>>;
};

namespace Events {

template <class E>
using Listener = Delegate<void(const E&)>;

namespace Detail {
template <class M>
struct MethodEvent;
template <class C, class E>
struct MethodEvent<void (C::*)(const E&)> {
    using type = E;
};
template <class C, class E>
struct MethodEvent<void (C::*)(const E&) const> {
    using type = E;
};
}  // namespace Detail

// The event that a listening method takes.
template <class M>
using EventOfMethod = typename Detail::MethodEvent<M>::type;

namespace Detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void PackField(Args& args, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) args.Add(Arg(*value));
    } else {
        args.Add(Arg(value));
    }
}

// Reads as the listener of a raw Args would with Get: a missing or other kind of value throws.
template <class T>
void UnpackField(const Args& args, std::size_t index, T& value) {
    if constexpr (IsOptional<T>::value) {
        if (index < args.size()) value = args.Get<typename T::value_type>(index);
    } else {
        value = args.Get<T>(index);
    }
}

}  // namespace Detail

template <BusEvent E>
Args Pack(const E& event) {
    if constexpr (SelfPackedEvent<E>) {
        return event.ToArgs();
    } else {
        Args args;
        std::apply([&](auto... member) { (Detail::PackField(args, event.*member), ...); }, E::Fields());
        return args;
    }
}

template <BusEvent E>
E Unpack(const Args& args) {
    if constexpr (SelfPackedEvent<E>) {
        return E::FromArgs(args);
    } else {
        E event;
        std::size_t index = 0;
        std::apply([&](auto... member) { (Detail::UnpackField(args, index++, event.*member), ...); }, E::Fields());
        return event;
    }
}

// Nothing when a value that the event needs is missing; a value of another kind still throws.
template <BusEvent E>
std::optional<E> TryUnpack(const Args& args) {
    try {
        return Unpack<E>(args);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// As EventSystem::Send: false when nothing was ever registered for the id.
template <BusEvent E>
bool Send(const E& event = {}) {
    return EventSystem::S()->Send(E::kId, Pack(event));
}
// As EventSystem::SendGuarded: a listener's exception is logged and the send goes on.
template <BusEvent E>
bool SendGuarded(const E& event = {}) {
    return EventSystem::S()->SendGuarded(E::kId, Pack(event));
}

// The raw handler that unpacks for `listener`. A raw send that lacks a value of the event doesn't reach the listener,
// which is how the listeners read such a send before they were typed. It compares equal to another made from an equal
// listener, so that the bus still refuses the same listener twice and can remove it again.
template <BusEvent E>
OnEvent Handler(Listener<E> listener) {
    return OnEvent::Adapt(listener, [](const Listener<E>& inner, int, const Args& args) {
        if (const std::optional<E> event = TryUnpack<E>(args)) inner(*event);
    });
}

}  // namespace Events

// The listeners of one owner on one bus, all removed by Clear or by its own destruction, so that a module keeps one
// of these instead of a mirror of its registrations. It binds to the global bus at its first listener unless given
// another. A duplicate that the bus refuses isn't recorded, so it can't be removed on its first owner's behalf.
class Subscriptions {
public:
    Subscriptions() = default;
    explicit Subscriptions(Handle<EventSystem> bus) { m_Records.SetEventSystem(bus); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <BusEvent E>
    void Listen(Events::Listener<E> listener) {
        ListenRaw(E::kId, Events::Handler<E>(std::move(listener)));
    }
    // (this, &Class::OnSomething), with the event told by the method.
    template <class P, class M>
    requires BusEvent<Events::EventOfMethod<M>>
    void Listen(const P& owner, M method) {
        using E = Events::EventOfMethod<M>;
        Listen<E>(Events::Listener<E>(owner, method));
    }
    // For a listener of whatever id it is given, such as a tutorial trigger's, which takes the Args as they come.
    void ListenRaw(EnumKey key, OnEvent handler) {
        if (!m_Records.eventSystem()) m_Records.SetEventSystem(EventSystem::S());
        m_Records.Register(key, std::move(handler));
    }

    // A listener of a signal, such as the engine's touches, which the list removes with the rest. The signal must
    // outlive the list.
    template <class... A>
    void Connect(Signal<A...>& signal, typename Signal<A...>::Listener listener) {
        signal.Add(listener);
        m_Disconnects.push_back([&signal, listener] { signal.Remove(listener); });
    }

    // The newest first. The list can be filled again afterwards.
    void Clear() {
        for (; !m_Disconnects.empty(); m_Disconnects.pop_back()) m_Disconnects.back()();
        m_Records.UnRegisterAll();
    }

private:
    EventRegisterHelper m_Records;
    std::vector<std::function<void()>> m_Disconnects;
};

}  // namespace Pellam
