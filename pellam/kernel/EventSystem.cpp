/*
 * Keeps a list of handlers for each integer key and calls them in turn on the sender's stack.
 * Registration appends with a rising serial, so a list stays sorted, and delivery finds its place
 * again by serial after each call. The helper records what the bus accepted and takes it back
 * later, so it needs a bus before its first registration.
 */
#include "pellam/kernel/EventSystem.h"

#include <algorithm>

#include "pellam/kernel/Run.h"

namespace Pellam {

// The handlers of one key. A send keeps its place by serial number, which no change to the list can invalidate.
struct EventSystem::ListenerWrap {
    struct Listener {
        uint64_t serial;
        OnEvent handler;
    };

    // Lands on the next survivor when the serial itself was removed: with 0, 2 and 5 left, 3 gives
    // 5.
    auto FirstFrom(uint64_t serial) { return std::ranges::lower_bound(listeners, serial, {}, &Listener::serial); }

    std::vector<Listener> listeners;
    uint64_t nextSerial = 0;
};

std::size_t EventSystem::handlerCount() const {
    std::size_t count = 0;
    for (const auto& [key, wrap] : m_AllListenerMap) count += wrap->listeners.size();
    return count;
}

bool EventSystem::Register(EnumKey key, OnEvent fun) {
    std::shared_ptr<ListenerWrap>& wrap = m_AllListenerMap[key.value()];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    // A send doesn't remove handlers whose owner is gone; they are cleared here, before the
    // duplicate check.
    std::erase_if(wrap->listeners, [](const auto& listener) { return listener.handler.IsOwnerGone(); });
    if (std::ranges::any_of(wrap->listeners, [&](const auto& listener) { return listener.handler == fun; })) {
        Log::w("Already Register Same Event:{0}", key);
        return false;
    }
    wrap->listeners.push_back({wrap->nextSerial++, std::move(fun)});
    return true;
}

void EventSystem::UnRegister(EnumKey key, const OnEvent& fun) {
    const auto found = m_AllListenerMap.find(key.value());
    if (found == m_AllListenerMap.end()) return;
    std::erase_if(found->second->listeners, [&](const auto& listener) { return listener.handler == fun; });
}

bool EventSystem::Deliver(int key, const Args& param, bool guarded) {
    const auto found = m_AllListenerMap.find(key);
    if (found == m_AllListenerMap.end()) return false;

    // A handler may reset or even destroy this bus.
    const std::shared_ptr<ListenerWrap> wrap = found->second;
    for (auto at = wrap->listeners.begin(); at != wrap->listeners.end();) {
        // The handler is called in place: a delegate may be removed, and its list grow, during its own call.
        const uint64_t serial = at->serial;
        // Read before the call, which may reallocate the list and invalidate `at`.
        const bool wasLast = at + 1 == wrap->listeners.end();
        if (guarded) {
            ERunner::Run(at->handler, key, param);
        } else {
            at->handler(key, param);
        }
        at = wrap->FirstFrom(serial);
        if (at != wrap->listeners.end() && at->serial == serial) {
            ++at;
        } else if (wasLast) {
            // With 0 and 1 listed, 1 may remove itself and add 2; 2 then waits for the next send.
            break;
        }
    }
    return true;
}

void EventSystem::OnCacheReset() {
    // A send in progress shares its list, so emptying the list, not just the map, is what ends
    // that send.
    for (const auto& [key, wrap] : m_AllListenerMap) wrap->listeners.clear();
    m_AllListenerMap.clear();
}

void EventRegisterHelper::Register(EnumKey key, OnEvent l) {
    if (m_EventSystem->Register(key, l)) m_DataList.push_back({key.value(), std::move(l)});
}

void EventRegisterHelper::UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
        if (m_EventSystem) m_DataList.back().UnRegister(*m_EventSystem);
    }
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace Pellam
