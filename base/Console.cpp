/*
 * Prints messages to standard error, then passes them to the registered listeners. One lock covers
 * the shared state and is held throughout a write, so a slow listener holds up writers on other
 * threads.
 */
#include "base/Console.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace Base::Console {
namespace {

struct State {
    // Recursive, because a listener runs under the lock and may itself call Write, AddListener or
    // RemoveListener.
    std::recursive_mutex mutex;
    std::map<int, Listener> listeners;
    int lastId = 0;
    Severity leastPrinted = Severity::Info;
    bool notifying = false;
};

// Never destroyed: destructors of other statics may still write.
State& GetState() {
    static State* const state = new State;
    return *state;
}

void Print(Severity severity, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error", "exception"};
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(severity)], static_cast<int>(message.size()),
                 message.empty() ? "" : message.data());
}

}  // namespace

void Write(Severity severity, std::string_view message) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    if (severity >= state.leastPrinted) Print(severity, message);
    // True here only for a write made by a listener on this same thread, since other threads wait
    // at the lock. Returning prevents endless recursion.
    if (state.notifying) return;
    state.notifying = true;
    // Walks a copy, so a listener may remove itself; one removed midway is still called this
    // round. Guarded keeps an exception from leaving notifying set.
    for (const auto& entry : std::map(state.listeners)) Guarded([&] { entry.second(severity, message); });
    state.notifying = false;
}

void CurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Write(Severity::Exception, exception.what());
    } catch (...) {
        Write(Severity::Exception, "Unknown exception");
    }
}

void SetLeastPrinted(Severity severity) {
    const std::scoped_lock lock(GetState().mutex);
    GetState().leastPrinted = severity;
}

int AddListener(Listener listener) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.listeners.emplace(++state.lastId, std::move(listener));
    return state.lastId;
}

void RemoveListener(int id) {
    const std::scoped_lock lock(GetState().mutex);
    GetState().listeners.erase(id);
}

}  // namespace Base::Console
