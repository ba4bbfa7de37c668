#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "pellam/Common.h"
#include "pellam/kernel/EnumKey.h"
#include "pellam/kernel/EventIds.h"
#include "pellam/kernel/ObjectPool.h"

namespace Pellam {

using OnEvent = Delegate<void(int key, const Args& param)>;

// A synchronous bus: a send calls the handlers of its key at once, in the order they were registered. S() is the
// global bus, and actors and panels have private ones. Main thread only.
//
// Handlers may change the bus during a send. One that is removed isn't called, and one that is added is called in
// that same send, unless the last handler removed itself, which ends it.
class EventSystem final : public TSingleton<EventSystem>, public ICacheAble {
public:
    // An equal handler on the same key is refused with a warning.
    bool Register(EnumKey key, OnEvent fun);
    void UnRegister(EnumKey key, const OnEvent& fun);

    // False when nothing was ever registered for the key. A handler's exception ends the send and reaches the sender.
    bool Send(EnumKey key, const Args& param = {}) { return Deliver(key.value(), param, false); }
    template <class First, class... Rest>
    requires(!std::is_same_v<First, Args>) bool Send(EnumKey key, First first, Rest... rest) {
        return Send(key, Args{Arg(std::move(first)), Arg(std::move(rest))...});
    }

    // For news that every handler must get: an exception is logged and the send goes on.
    bool SendGuarded(EnumKey key, const Args& param = {}) { return Deliver(key.value(), param, true); }

    // Over all keys, those whose owner is gone included.
    std::size_t handlerCount() const;

    // Forgets every key and handler.
    void OnCacheReset() override;

private:
    struct ListenerWrap;

    bool Deliver(int key, const Args& param, bool guarded);

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
};

// Records what one owner registers on one bus, so that all of it can be undone at once. Its own destruction undoes
// nothing; handing it back to its pool does.
class EventRegisterHelper final : public ICacheAble {
public:
    EventRegisterHelper() = default;
    explicit EventRegisterHelper(Handle<EventSystem> eventSystem) : m_EventSystem(eventSystem) {}

    Handle<EventSystem> eventSystem() const { return m_EventSystem; }
    void SetEventSystem(Handle<EventSystem> eventSystem) { m_EventSystem = eventSystem; }

    // A duplicate that the bus refuses isn't recorded, so it can't be undone on its first owner's behalf.
    void Register(EnumKey key, OnEvent l);
    // The newest first.
    void UnRegisterAll();
    // Also forgets the bus.
    void Reset();

    void OnCacheReset() override { Reset(); }

private:
    struct EventRegisterUnit {
        void UnRegister(EventSystem& es) const { es.UnRegister(key, listener); }

        int key;
        OnEvent listener;
    };

    std::vector<EventRegisterUnit> m_DataList;
    Handle<EventSystem> m_EventSystem;
};

}  // namespace Pellam
