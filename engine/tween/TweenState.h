#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/Prefetch.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SequenceState;

// The objects that a tween dies with. Nearly every tween has one, and it sits inline, as every tween step asks
// whether they are alive.
class TweenTargets {
public:
    void Add(Base::Life target) {
        if (m_First == Base::Life{}) {
            m_First = target;
        } else {
            m_More.push_back(target);
        }
    }
    bool AreAlive() const {
        return (m_First == Base::Life{} || m_First.IsAlive()) && std::ranges::all_of(m_More, &Base::Life::IsAlive);
    }
    bool Contains(Base::Life target) const {
        return target != Base::Life{} && (target == m_First || std::ranges::find(m_More, target) != m_More.end());
    }
    // In the order they were added.
    template <class Action>
    void ForEach(Action action) const {
        if (m_First == Base::Life{}) return;
        action(m_First);
        for (Base::Life target : m_More) action(target);
    }

private:
    Base::Life m_First;  // Empty while there are none; the first to be added.
    std::vector<Base::Life> m_More;
};

// What a Tween names: the clock, the loops and the ease of one change, and nothing of what it changes. The list of
// running tweens owns it, or else its sequence does. Only this folder uses it, also through the templates of Tweens.h.
//
// It starts on a cache line of its own, so that all that a step reads of it lies in two lines.
class alignas(Base::kCacheLine) TweenState {
public:
    // Adds a new tween to the running ones.
    static void Launch(std::shared_ptr<TweenState> state);
    // A copy, without those that sequences have taken over.
    static std::vector<std::shared_ptr<TweenState>> GetRunning();
    // The same, of those alone that have this target.
    static std::vector<std::shared_ptr<TweenState>> GetRunning(Base::Life target);
    // Goes through those without copying them. The action must not start tweens or run their callbacks.
    static void ForEachRunning(Base::Life target, const std::function<void(TweenState&)>& action);
    static void AdvanceAll();
    static void DropAll();

    virtual ~TweenState() = default;

    bool IsActive() const;
    bool HasTarget(Base::Life target) const;
    void Kill() { m_Ended = true; }
    void Complete();
    // To be called after the delay or the loops have changed.
    void TimingChanged();

    // What every step reads comes first; the shape of the ease and the callback, read only by some eases and at the
    // end, come after the clock.
    float seconds = 0;  // Of one loop.
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::Linear;
    bool realTime = false;
    TweenTargets targets;

protected:
    virtual void Show(float /*progress*/) {}
    // Its sequence went back to before its start.
    virtual void Retreat() { Show(0); }
    // A loop is about to start from the beginning again.
    virtual void Rewind() {}
    // A hint, and nothing more: what Show will read is on its way.
    virtual void PrefetchShown() const {}

private:
    friend class SequenceState;
    static constexpr double kNotBegun = -1;

    // Listed, and not taken over by a sequence, with that target.
    static bool IsRunningOn(const TweenState& state, Base::Life target);

    // The length of all loops, without the delay.
    double GetLength() const;
    // Where a time counted from before the delay puts a tween. A sequence works it out for its steps before it
    // seeks them, and must agree with Seek.
    static double PositionAt(double time, float delay, double length);
    // Goes to a time counted from before the delay, forwards or backwards.
    void Seek(double time);
    void ShowLoop(float part);

    double m_Clock = 0;
    double m_Position = kNotBegun;
    long long m_Loop = 0;
    bool m_Ended = false;
    bool m_ReportedDone = false;
    SequenceState* m_Sequence = nullptr;

public:
    EaseShape easeShape;
    Tween::Callback whenDone;
};

class SequenceState final : public TweenState {
public:
    ~SequenceState() override;

    void Add(float start, const std::shared_ptr<TweenState>& tween);
    float GetLastStart() const { return m_LastStart; }

private:
    friend class TweenState;

    // A step's timing and where it last was are kept here too, so that the many steps that are waiting or done
    // are passed over without reaching into them. Only the sequence seeks a step, but for Complete, which also
    // kills it, and a dead step never moves again. The steps are owned apart from this array, which then packs
    // into 32 bytes a step.
    struct Step {
        float start;
        float delay = 0;
        TweenState* tween;
        double length = 0;
        double position = kNotBegun;

        void Remember();
        void Seek(double time);
    };

    void Show(float progress) override;
    void Retreat() override;
    void Rewind() override;
    void PrefetchShown() const override;
    void StepTimingChanged(const TweenState& tween);

    std::vector<Step> m_Steps;  // By start, and then as they were added.
    float m_LastStart = 0;
    float m_Progress = 0;
    std::vector<std::shared_ptr<TweenState>> m_Owned;  // The steps, as they were added.
};

}  // namespace Engine
