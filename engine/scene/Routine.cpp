/*
 * Runs coroutines over many frames. Start gives a routine its own RoutineState and runs it to its
 * first wait; each co_await lands in an await_transform, which records in that state what to wait
 * for, and ResumeDue or ResumeAtEndOfFrame later continues the innermost routine. Ending one from
 * outside only sets `stopped`, and Sweep takes the marked states off the list.
 */
#include "engine/scene/Routine.h"

#include "base/Console.h"
#include "engine/app/Time.h"
#include "engine/scene/RoutineRunner.h"

namespace Engine {
namespace {

// Sums of frame lengths fall a hair short of round numbers, which mustn't cost a frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// One started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineState {
    const Component* host = nullptr;
    std::vector<Routine> stack;
    bool stopped = false;

    bool waitsForEndOfFrame = false;
    long long waitFrame = 0;
    std::function<bool()> condition;

    void Push(Routine routine) {
        // The promise needs its state before the first resume, because every wait is recorded
        // through it. A routine starts suspended, so there is time to set it here.
        routine.GetFrame().promise().m_State = this;
        stack.push_back(std::move(routine));
    }

    // Timed waits pass false for `mayPassAtOnce`, so even zero seconds give up the step. A stopped
    // routine never passes at once; it suspends here and isn't resumed.
    Routine::promise_type::Wait WaitUntil(std::function<bool()> until, bool mayPassAtOnce) {
        if (mayPassAtOnce && !stopped && until()) return {true};
        condition = std::move(until);
        return {false};
    }

    // A routine resumed in frame 7 is due in frame 8 at the earliest, even if its condition
    // already holds.
    bool IsDue() const { return !waitsForEndOfFrame && waitFrame < Time::FrameCount() && (!condition || condition()); }

    // Runs the innermost routine until it really waits. If it awaits another, the stack grows, say
    // from 1 to 2, and the loop starts the inner one at once; when that is done it is popped and
    // the outer one goes on within the same call.
    void Resume() {
        while (!stopped) {
            // The old wait is cleared before resuming, since the resumed code writes its next wait
            // into these fields.
            waitsForEndOfFrame = false;
            waitFrame = Time::FrameCount();
            condition = nullptr;

            const std::size_t depth = stack.size();
            const Routine::Frame frame = stack.back().GetFrame();
            frame.resume();
            if (stack.size() > depth) continue;
            if (!frame.done()) return;
            stack.pop_back();
            if (stack.empty()) stopped = true;
        }
    }
};

using Promise = Routine::promise_type;

void Promise::unhandled_exception() {
    Base::Console::CurrentException();
    m_State->stopped = true;
}

Promise::Wait Promise::await_transform(NextFrame) { return {false}; }

Promise::Wait Promise::await_transform(EndOfFrame) {
    m_State->waitsForEndOfFrame = true;
    return {false};
}

Promise::Wait Promise::await_transform(Seconds wait) {
    return m_State->WaitUntil(
        [end = Time::GameSeconds() + wait.seconds - kTimeSlack] { return Time::GameSeconds() >= end; }, false);
}

Promise::Wait Promise::await_transform(RealSeconds wait) {
    return m_State->WaitUntil(
        [end = Time::RealSeconds() + wait.seconds - kTimeSlack] { return Time::RealSeconds() >= end; }, false);
}

Promise::Wait Promise::await_transform(const Until& wait) { return m_State->WaitUntil(wait.condition, true); }

Promise::Wait Promise::await_transform(Routine&& inner) {
    m_State->Push(std::move(inner));
    return {false};
}

Promise::Wait Promise::await_transform(const RoutineHandle& other) {
    return m_State->WaitUntil([other] { return !other.IsRunning(); }, true);
}

// A null operation counts as done, so awaiting the result of a load that was refused doesn't hang.
Promise::Wait Promise::await_transform(std::shared_ptr<const AsyncOperation> operation) {
    return m_State->WaitUntil([operation] { return !operation || operation->IsDone(); }, true);
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && !state->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto state = m_State.lock()) state->stopped = true;
}

RoutineHandle RoutineRunner::Start(const Component& host, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->host = &host;
    state->Push(std::move(routine));
    // Listed before its first step, so that StopAllOf also reaches it when called from within that
    // step.
    m_Routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void RoutineRunner::StopAllOf(const Component& host) {
    for (const auto& state : m_Routines) {
        if (state->host == &host) state->stopped = true;
    }
}

void RoutineRunner::ResumeDue() {
    // Routines started during the loop have already had their first step in Start, so the count is
    // fixed beforehand. They can also make the list reallocate, hence indexes and not iterators.
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        RoutineState& state = *m_Routines[i];
        const bool sound = state.stopped || Base::Guarded([&state] {
                               if (state.IsDue()) state.Resume();
                           });
        if (!sound) state.stopped = true;
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    // Gathered first, so a routine that awaits the end of the frame again during this pass is not
    // resumed twice.
    std::vector<RoutineState*> waiting;
    for (const auto& state : m_Routines) {
        if (state->waitsForEndOfFrame) waiting.push_back(state.get());
    }
    for (RoutineState* state : waiting) state->Resume();
}

void RoutineRunner::Sweep() {
    // Freeing a frame runs the destructors of its locals, which may start routines, so the list is settled first.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(m_Routines, [&ended](const auto& state) {
        if (state->stopped) ended.push_back(state);
        return state->stopped;
    });
    // The innermost frame goes first, before those of the routines that were awaiting it.
    for (const auto& state : ended) {
        while (!state->stack.empty()) state->stack.pop_back();
    }
}

}  // namespace Engine
