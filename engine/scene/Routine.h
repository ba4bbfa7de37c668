#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/app/AsyncOperation.h"

namespace Engine {

struct RoutineState;

// What a routine can co_await, besides another Routine (which then runs as part of it), a RoutineHandle and a
// shared_ptr to an AsyncOperation. Every wait in this list gives up at least the rest of the frame's step.
struct NextFrame {};
struct EndOfFrame {};  // After drawing. From there, it is the end of the next frame.
struct Seconds {       // Of game time.
    float seconds;
};
struct RealSeconds {
    float seconds;
};
// Checked at once and then every frame. GCC 12 frees a capturing lambda twice when it is built inside the
// co_await expression, so this must be a named variable: `Until ready{[this] { ... }}; co_await ready;`
struct Until {
    std::function<bool()> condition;
};

// Refers to a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    // Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_State;
};

// The return type of a coroutine that runs over frames. Nothing happens until it is given to
// Component::StartRoutine or awaited. It takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    Frame GetFrame() const { return m_Frame; }

private:
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

class Routine::promise_type {
public:
    struct Wait {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // The exception is logged, and the routine ends together with those that await it.
    void unhandled_exception();

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(RealSeconds wait);
    Wait await_transform(const Until& wait);
    Wait await_transform(Until&&) = delete;
    Wait await_transform(Routine&& inner);
    Wait await_transform(const RoutineHandle& other);
    Wait await_transform(std::shared_ptr<const AsyncOperation> operation);

private:
    friend struct RoutineState;

    RoutineState* m_State = nullptr;
};

}  // namespace Engine
