/*
 * Carries out the operations on tween handles by locking the weak pointer and changing the shared
 * state behind it. The setters return a copy that names the same state, so calls can be chained.
 * On a Sequence they return a plain Tween, so its steps have to be added first. Every way of
 * adding a step ends in At.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

std::shared_ptr<SequenceState> LockSequence(const std::weak_ptr<TweenState>& state) {
    // Null if the state is gone, and also if it belongs to a tween that isn't a sequence.
    return std::dynamic_pointer_cast<SequenceState>(state.lock());
}

}  // namespace

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    if (const auto state = m_State.lock()) {
        state->ease = ease;
        state->easeShape = shape;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = m_State.lock()) {
        state->delay = std::max(0.0f, seconds);
        // Called once the new values are stored, as in SetLoops; ease and clock don't need it.
        state->TimingChanged();
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (const auto state = m_State.lock()) {
        state->loops = count == 0 ? 1 : count;
        state->loopMode = mode;
        state->TimingChanged();
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (const auto state = m_State.lock()) state->realTime = realTime;
    return *this;
}

Tween Tween::AddTarget(Handle<Base::Tracked> target) const {
    const auto state = m_State.lock();
    // A handle with a default Life names no object and is left out.
    if (state && target.GetLife() != Base::Life{}) state->targets.Add(target.GetLife());
    return *this;
}

Tween Tween::WhenDone(Callback callback) const {
    if (const auto state = m_State.lock()) state->whenDone = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (const auto state = m_State.lock()) state->Kill();
}

void Tween::Complete() const {
    if (const auto state = m_State.lock()) state->Complete();
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    // A state that can still be locked may have ended already, so it is asked as well.
    return state && state->IsActive();
}

Sequence Sequence::Then(const Tween& tween) const {
    const auto sequence = LockSequence(m_State);
    return sequence ? At(sequence->seconds, tween) : *this;
}

Sequence Sequence::With(const Tween& tween) const {
    const auto sequence = LockSequence(m_State);
    return sequence ? At(sequence->GetLastStart(), tween) : *this;
}

Sequence Sequence::At(float seconds, const Tween& tween) const {
    const auto sequence = LockSequence(m_State);
    const auto step = tween.m_State.lock();
    // A step whose state is gone is skipped, and the sequence stays as it was.
    if (sequence && step) sequence->Add(seconds, step);
    return *this;
}

// After a first step of 0.3 seconds, Wait(1) fills the time from 0.3 to 1.3, and a Call added next
// lands at 1.3.
Sequence Sequence::Wait(float seconds) const { return Then(Tweens::Pause(seconds)); }

// The callback hangs on a pause of no length, so it takes a place in the time line without making
// it longer.
Sequence Sequence::Call(Callback callback) const { return Then(Tweens::Pause(0).WhenDone(std::move(callback))); }

}  // namespace Engine
