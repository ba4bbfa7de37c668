/*
 * Collects actions from other threads and delayed ones from the main thread, and runs them once a
 * frame in DrainMainQueue. The mutex guards only the posted list; the delayed one belongs to the
 * main thread.
 */
#include "platform/MainQueue.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Console.h"
#include "engine/app/Time.h"

namespace Platform {
namespace {

using Action = std::function<void()>;

std::mutex s_Mutex;
std::vector<Action> s_Posted;
std::multimap<double, Action> s_Delayed;

std::vector<Action> TakePosted() {
    const std::lock_guard lock(s_Mutex);
    // The list is taken out whole, so the actions run without the lock and may post again without
    // a deadlock.
    return std::exchange(s_Posted, {});
}

}  // namespace

void RunOnMainThread(Action action) {
    const std::lock_guard lock(s_Mutex);
    s_Posted.push_back(std::move(action));
}

void RunLater(float seconds, Action action) {
    s_Delayed.emplace(Engine::Time::RealSeconds() + seconds, std::move(action));
}

void DrainMainQueue() {
    // What these actions post waits for the next frame.
    std::vector<Action> due = TakePosted();
    while (!s_Delayed.empty() && s_Delayed.begin()->first <= Engine::Time::RealSeconds()) {
        due.push_back(std::move(s_Delayed.extract(s_Delayed.begin()).mapped()));
    }
    for (const Action& action : due) {
        if (action) Base::Guarded(action);
    }
}

void ClearMainQueue() {
    TakePosted();
    s_Delayed.clear();
}

}  // namespace Platform
