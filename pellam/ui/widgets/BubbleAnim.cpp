/*
 * Builds scale tweens around the scale read at the call, so an object caught halfway through
 * another effect takes that passing scale as its rest. The effects themselves store nothing. Only
 * playTweenToTarget keeps state, a table by object and name through which a new tween ends its
 * predecessor.
 */
#include "pellam/ui/widgets/BubbleAnim.h"

#include <map>

#include "engine/tween/Tweens.h"

namespace Pellam::BubbleAnim {
namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens::MakeSequence;
using Engine::Tweens::Scale;

constexpr float kPopScale = 1.2f;
constexpr float kPopRiseShare = 0.6f;
constexpr float kSwollenScale = 1.1f;
constexpr float kShrunkScale = 0.9f;
constexpr float kBreathHoldShare = 0.2f;
constexpr float kWobble = 0.1f;
constexpr Engine::EaseShape kSpring{0.1f, 0.3f};

std::map<std::pair<std::uint64_t, std::string>, Tween> s_AllTweenMap;

}  // namespace

Tween PlayPopAction(Handle<SceneObject> transform, float duration) {
    const Vector3 rest = transform->GetLocalScale();
    return MakeSequence()
        .Then(Scale(transform, rest * kPopScale, duration * kPopRiseShare))
        .Then(Scale(transform, rest, duration * (1 - kPopRiseShare)));
}

Tween PlayBubbleAction(Handle<SceneObject> transform, float duration, float circle, int loop) {
    const auto wobble = [transform, circle, rest = transform->GetLocalScale()](float schedule) {
        // `circle` counts half waves. With 2, a quarter of the way gives sin(pi / 2) * 0.1 * 0.75
        // = 0.075. The last factor ends at 0, which lands on the rest scale.
        const float swing = std::sin(schedule * circle * Engine::kPi) * kWobble * (1 - schedule);
        transform->SetLocalScale(rest + Vector3(swing, -swing, 0));
    };
    return Engine::Tweens::Between(transform, 0.f, 1.f, duration, wobble).SetLoops(loop);
}

Tween PlayBubbleAction2(Handle<SceneObject> transform, float duration, float delay, int loop) {
    const Vector3 rest = transform->GetLocalScale();
    return MakeSequence()
        .Wait(std::max(delay, 0.f))
        .Then(Scale(transform, rest * kSwollenScale, duration).SetEase(Ease::OutElastic, kSpring))
        .Then(Scale(transform, rest, duration).SetEase(Ease::OutElastic, kSpring))
        .SetLoops(loop);
}

Tween PlayBreathEffect(Handle<SceneObject> transform, float duration, int loop) {
    const Vector3 rest = transform->GetLocalScale();
    // Each pass ends small, so the first has to begin small to match the later ones.
    transform->SetLocalScale(rest * kShrunkScale);
    return MakeSequence()
        .Then(Scale(transform, rest * kSwollenScale, duration).SetEase(Ease::InOutSine))
        .Wait(duration * kBreathHoldShare)
        .Then(Scale(transform, rest * kShrunkScale, duration).SetEase(Ease::InOutSine))
        .SetLoops(loop);
}

Tween playTweenToTarget(Handle<SceneObject> obj, Tween tween, const std::string& name, bool complate) {
    // Drops the ended tweens of all objects, since nothing else removes entries from the table.
    std::erase_if(s_AllTweenMap, [](const auto& entry) { return !entry.second.IsActive(); });
    const Tween earlier = std::exchange(s_AllTweenMap[{obj->GetId(), name}], tween);
    complate ? earlier.Complete() : earlier.Kill();
    return tween;
}

}  // namespace Pellam::BubbleAnim
