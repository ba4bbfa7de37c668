/*
 * Runs two motions on tweens, a rise and a spin, which can also be started by events in an
 * animation clip. Each component keeps its latest tween, so that a new start can tell whether one
 * is running or can replace it.
 */
#include "game/widgets/LoopingMotions.h"

#include "engine/Random.h"
#include "engine/tween/Tweens.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;

template <class T>
struct Span {
    T least, most;

    T Draw() const { return Engine::Random::Shared().Range(least, most); }
};

constexpr Span<int> kRiseHeight{160, 300};
constexpr Span<float> kRiseSeconds{3.5f, 5};
constexpr Span<float> kRiseDelay{0.6f, 1.2f};
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void AnimMoveUp::OnStart() {
    // If PlayAnim has already begun a rise, that one goes on and the loop isn't made.
    if (!m_Rise.IsActive()) Rise().SetLoops(Engine::kEndless);
}

void AnimMoveUp::PlayAnim() { Rise().WhenDone({this, &AnimMoveUp::PlayAnim}); }

bool AnimMoveUp::OnClipEvent(std::string_view method) {
    if (method != "PlayAnim") return false;
    PlayAnim();
    return true;
}

Engine::Tween AnimMoveUp::Rise() {
    const auto height = static_cast<float>(kRiseHeight.Draw());
    const float seconds = kRiseSeconds.Draw();
    // The old tween, loop or single, must go first, or two would move the same height at once.
    m_Rise.Kill();
    m_Rise = Tweens::MoveLocal(GetObject(), Engine::Axis::Y, height, seconds).SetDelay(kRiseDelay.Draw());
    return m_Rise;
}

void RotateSelf::StartRotate() {
    if (m_Anim.IsActive()) return;
    // Unwrapped matters here, since a turn of 360 degrees taken the short way would be no turn at
    // all.
    m_Anim =
        Tweens::RotateLocal(GetObject(), {0, 0, 360}, kTurnSeconds, Engine::Turn::Unwrapped).SetLoops(Engine::kEndless);
}

void RotateSelf::EndRotate() {
    if (m_Anim.IsActive()) Tweens::KillAll(GetObject());
}

bool RotateSelf::OnClipEvent(std::string_view method) {
    if (method != "StartRotate" && method != "EndRotate") return false;
    method == "StartRotate" ? StartRotate() : EndRotate();
    return true;
}

}  // namespace Torvane::Game
