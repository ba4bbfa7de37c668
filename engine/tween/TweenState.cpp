#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "base/Console.h"
#include "engine/app/Time.h"

namespace Engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// A very short endless tween skips loops rather than stall the frame.
constexpr long long kMostLoopsAtOnce = 100;

std::vector<std::shared_ptr<TweenState>> g_Running;
// Those that left the list in this frame's step, let go of once the list is whole again.
std::vector<std::shared_ptr<TweenState>> g_Leaving;

}  // namespace

// The target is asked about first: it lies in the first line of a tween, and most tweens have other targets, so a
// search for one object's tweens reads no further into the others, which are cold outside the tween step.
bool TweenState::IsRunningOn(const TweenState& state, Base::Life target) {
    return state.HasTarget(target) && !state.m_Sequence && state.IsActive();
}

void TweenState::Launch(std::shared_ptr<TweenState> state) { g_Running.push_back(std::move(state)); }

std::vector<std::shared_ptr<TweenState>> TweenState::GetRunning() {
    std::vector<std::shared_ptr<TweenState>> running;
    running.reserve(g_Running.size());
    for (const auto& state : g_Running) {
        if (!state->m_Sequence && state->IsActive()) running.push_back(state);
    }
    return running;
}

std::vector<std::shared_ptr<TweenState>> TweenState::GetRunning(Base::Life target) {
    std::vector<std::shared_ptr<TweenState>> running;
    for (const auto& state : g_Running) {
        if (IsRunningOn(*state, target)) running.push_back(state);
    }
    return running;
}

void TweenState::ForEachRunning(Base::Life target, const std::function<void(TweenState&)>& action) {
    for (const auto& state : g_Running) {
        if (IsRunningOn(*state, target)) action(*state);
    }
}

void TweenState::AdvanceAll() {
    // The tweens lie apart and are cold after drawing: asking for all of them first waits for them once.
    for (const auto& state : g_Running) {
        Base::PrefetchRange(state.get(), 2 * Base::kCacheLine);
    }
    // The list keeps what GetRunning would give, in its order, without being built anew.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < g_Running.size(); ++i) {
        std::shared_ptr<TweenState>& state = g_Running[i];
        if (state->m_Sequence || !state->IsActive()) {
            g_Leaving.push_back(std::move(state));
            continue;
        }
        state->PrefetchShown();
        if (i != kept) g_Running[kept] = std::move(state);
        ++kept;
    }
    g_Running.resize(kept);
    g_Leaving.clear();
    // Those that callbacks add lie beyond `count`, and wait for the next frame.
    const float gameSeconds = Time::Delta(), realSeconds = Time::UnscaledDelta();
    for (std::size_t i = 0, count = g_Running.size(); i < count; ++i) {
        TweenState& state = *g_Running[i];
        state.m_Clock += state.realTime ? realSeconds : gameSeconds;
        if (!Base::Guarded([&] { state.Seek(state.m_Clock); })) state.Kill();
    }
}

void TweenState::DropAll() { g_Running.clear(); }

bool TweenState::IsActive() const { return !m_Ended && targets.AreAlive() && (!m_Sequence || m_Sequence->IsActive()); }

bool TweenState::HasTarget(Base::Life target) const { return targets.Contains(target); }

void TweenState::Complete() {
    if (loops < 0) loops = static_cast<int>(m_Loop) + 1;
    Base::Guarded([&] { Seek(kForever); });
    Kill();
}

void TweenState::TimingChanged() {
    if (m_Sequence) m_Sequence->StepTimingChanged(*this);
}

double TweenState::GetLength() const {
    if (!(seconds > 0)) return 0;
    return loops < 0 ? kForever : static_cast<double>(seconds) * loops;
}

double TweenState::PositionAt(double time, float delay, double length) {
    return time < delay ? kNotBegun : std::min(time - delay, length);
}

void TweenState::Seek(double time) {
    const double length = GetLength();
    const double position = PositionAt(time, delay, length);
    if (position == m_Position || !IsActive()) return;
    m_Position = position;
    if (position == kNotBegun) {
        m_Loop = 0;
        return Retreat();
    }

    const bool atEnd = position == length;
    const double loopsDone = length > 0 ? position / seconds : 1;
    const long long loop = atEnd ? std::llround(loopsDone) - 1 : static_cast<long long>(loopsDone);
    for (m_Loop = std::clamp(m_Loop, loop - kMostLoopsAtOnce, loop); m_Loop < loop; ++m_Loop) {
        ShowLoop(1);
        if (!IsActive()) return;
        if (loopMode == LoopMode::Restart) Rewind();
    }
    ShowLoop(atEnd ? 1.0f : static_cast<float>(loopsDone - static_cast<double>(loop)));

    if (!atEnd || m_ReportedDone || !IsActive()) return;
    m_ReportedDone = true;
    // A step lives on, as its sequence may come round to it again.
    m_Ended = !m_Sequence;
    Base::Guarded(whenDone);
}

void TweenState::ShowLoop(float part) {
    const bool backwards = loopMode == LoopMode::PingPong && m_Loop % 2 == 1;
    const float earlier = loopMode == LoopMode::Accumulate ? static_cast<float>(m_Loop) : 0;
    Show(earlier + ApplyEase(ease, backwards ? 1 - part : part, easeShape));
}

SequenceState::~SequenceState() {
    // A step can outlast its sequence in the list of running tweens.
    for (const Step& step : m_Steps) {
        step.tween->m_Sequence = nullptr;
        step.tween->Kill();
    }
}

void SequenceState::Add(float start, const std::shared_ptr<TweenState>& tween) {
    if (m_Position != kNotBegun || m_Sequence) throw std::logic_error("A sequence can't grow once it is in use");
    if (tween.get() == this || tween->m_Sequence) throw std::logic_error("A tween can be in one sequence only");

    tween->m_Sequence = this;
    if (tween->loops < 0) tween->loops = 1;
    m_Owned.push_back(tween);
    Step step{.start = start, .tween = tween.get()};
    step.Remember();
    tween->targets.ForEach([this](Base::Life target) {
        if (!HasTarget(target)) targets.Add(target);
    });
    seconds = std::max(seconds, start + tween->delay + static_cast<float>(tween->GetLength()));
    m_LastStart = start;
    m_Steps.insert(std::ranges::upper_bound(m_Steps, start, {}, &Step::start), step);
}

void SequenceState::PrefetchShown() const { Base::PrefetchRange(m_Steps.data(), m_Steps.size() * sizeof(Step)); }

void SequenceState::Step::Remember() {
    delay = tween->delay;
    length = tween->GetLength();
    position = tween->m_Position;
}

void SequenceState::Step::Seek(double time) {
    // Where the position stays, the tween's own Seek would do nothing.
    if (PositionAt(time, delay, length) == position) return;
    try {
        tween->Seek(time);
    } catch (...) {
        // It has moved all the same before what it shows threw.
        position = tween->m_Position;
        throw;
    }
    position = tween->m_Position;
}

void SequenceState::StepTimingChanged(const TweenState& tween) {
    for (Step& step : m_Steps) {
        if (step.tween == &tween) step.Remember();
    }
}

void SequenceState::Show(float progress) {
    // Rounding must not leave the last step short of its end.
    const double time = progress >= 1 ? kForever : static_cast<double>(progress) * seconds;
    const bool forwards = progress >= m_Progress;
    m_Progress = progress;
    // Backwards the later steps let go first, so that where two change one value the earlier has the last word.
    for (std::size_t i = 0; i < m_Steps.size(); ++i) {
        Step& step = m_Steps[forwards ? i : m_Steps.size() - 1 - i];
        step.Seek(time - step.start);
    }
}

void SequenceState::Retreat() {
    m_Progress = 0;
    for (Step& step : m_Steps | std::views::reverse) step.Seek(-kForever);
}

void SequenceState::Rewind() {
    Retreat();
    for (const Step& step : m_Steps) {
        step.tween->Rewind();
        step.tween->m_ReportedDone = false;
    }
}

}  // namespace Engine
