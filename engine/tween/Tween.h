#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenState;

inline constexpr int kEndless = -1;

enum class LoopMode {
    Restart,     // Each loop starts again from the first value.
    PingPong,    // Every second loop runs backwards.
    Accumulate,  // Each loop goes on from where the last one ended. Not for sequences, jumps, punches or paths.
};

// Names one running change, made by a function of Tweens.h. It is a light value and owns nothing: the change runs
// whether or not anyone keeps it, and every operation on one that is empty or has ended does nothing.
//
// A tween first moves in the next tween step, and reads its start value then (or once its delay or its place in a
// sequence is reached), so set it up in the frame that made it. It goes on while its target is inactive and ends
// quietly, without WhenDone, when the target is destroyed. Callbacks are guarded and may start or end any tween.
// Main thread only.
class Tween {
public:
    using Callback = Base::Delegate<void()>;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : m_State(state) {}

    Tween SetEase(Ease ease, EaseShape shape = {}) const;
    // Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    // How often it plays in all: 0 counts as 1, and a negative count is endless.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // Runs on unscaled time, so also while the game stands still.
    Tween SetRealTime(bool realTime = true) const;
    // One more object that the tween dies with and can be killed or completed by.
    Tween AddTarget(Handle<Base::Tracked> target) const;
    // Runs when the last loop ends; by then the tween is no longer active. Replaces an earlier callback.
    Tween WhenDone(Callback callback) const;

    // Stops where it is, without WhenDone.
    void Kill() const;
    // Jumps to the end, running every callback on the way. An endless tween ends with its current loop.
    void Complete() const;

    // True from its making until it completes, is killed or loses a target.
    bool IsActive() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> m_State;
};

// Tweens, pauses and calls on one time line, made by Tweens::MakeSequence. It takes over the tweens it is given:
// set each one up first. They keep their own ease, delay and loops (an endless one plays once) but follow the
// sequence's clock, and their targets become its targets. Its own ease bends the whole time line.
//
//     Tweens::MakeSequence().Then(Tweens::Scale(card, 1.2f, 0.3f)).Wait(1).Call({this, &Card::Hide});
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Then(const Tween& tween) const;
    // Beside the step that was added last, starting with it.
    Sequence With(const Tween& tween) const;
    // That long after the sequence's start.
    Sequence At(float seconds, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    // Runs once in each loop.
    Sequence Call(Callback callback) const;
};

}  // namespace Engine
