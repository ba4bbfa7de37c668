/*
 * Builds tween sequences from three shared helpers, Drift, Rock and GrowAndFade, and wraps some
 * motions in components that start them on enable. The helpers read or set the object's starting
 * pose at the moment of the call, before the sequence plays, so the state the object is in when a
 * motion is requested matters. Loops and delays are mostly added by the callers to the sequence a
 * helper returns.
 */
#include "game/world/fx/Anim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Torvane::Game {

using namespace Engine::Tweens;
using Engine::Axis;
using Engine::Ease;
using Engine::Image;
using Engine::kEndless;
using Engine::Tween;

namespace {

Tween Drift(Handle<SceneObject> object, Axis axis, float range, float duration) {
    // The steps aim at fixed positions worked out from this one, so endless looping adds up no
    // error. With rest at 2 and range at 0.5 they are 2.5, 2, 1.5 and 2, and one loop lasts four
    // durations.
    const float rest = object->GetLocalPosition()[static_cast<int>(axis)];
    const Engine::Sequence sequence = MakeSequence();
    for (const float offset : {range, 0.0f, -range, 0.0f})
        sequence.Then(MoveLocal(object, axis, rest + offset, duration));
    return sequence.SetLoops(kEndless);
}

Tween Rock(Handle<SceneObject> object, float degrees, Vector3 rest, float duration) {
    const Engine::Sequence sequence = MakeSequence();
    for (const float turn : {degrees, -degrees}) {
        // Each turn is relative but the way back is to an absolute angle, so both sides start from
        // the same rest. With degrees at 10 it goes to +10, rest, -10 and rest.
        sequence.Then(RotateBy(object, {0, 0, turn}, duration)).Then(RotateLocal(object, rest, duration));
    }
    return sequence;
}

Tween GrowAndFade(Handle<Image> image, float scale, float alpha, float duration) {
    // Applied at once and not as a step, so the image is already invisible during any delay the
    // caller adds. Growth and fade-in then share one duration, and the fade-out takes a second.
    image->Object().SetLocalScale(Vector3(0));
    image->SetColor(Color::White.WithAlpha(0));
    return MakeSequence()
        .Then(Scale(image->GetObject(), scale, duration))
        .With(Fade(image, alpha, duration))
        .Then(Fade(image, 0, duration));
}

}  // namespace

namespace Anim {

Tween PlayBreathEffect(Handle<SceneObject> object, float duration, float delay, int loop) {
    // Both sizes must be taken before the scale is changed below. An object at scale 2 breathes
    // between 1.9 and 2.2, and shrinks to 1.9 at once, even if the delay is long.
    const Vector3 small = object->GetLocalScale() * 0.95f;
    const Vector3 large = object->GetLocalScale() * 1.1f;
    object->SetLocalScale(small);
    return MakeSequence()
        .Then(Scale(object, large, duration).SetEase(Ease::InOutSine))
        .Then(Scale(object, small, duration).SetEase(Ease::InOutSine))
        .SetLoops(loop)
        .SetDelay(delay);
}

Tween PlayJellyEffect(Handle<SceneObject> object, float s, float /*dur*/, int loop) {
    constexpr float kStep = 0.1f;
    const Vector3 rest = object->GetLocalScale();
    // One loop takes 0.2 seconds whatever the caller passes as the duration.
    return MakeSequence()
        .Then(Scale(object, rest * s, kStep))
        .Then(Scale(object, rest, kStep))
        .SetEase(Ease::InOutBounce)
        .SetLoops(loop);
}

Tween PlayShakeEffect(Handle<SceneObject> object, float dur) {
    return MakeSequence().Then(Scale(object, 1.1f, dur)).Then(Scale(object, 1, dur)).SetEase(Ease::OutBack);
}

Tween PlayRotateEffect(Handle<SceneObject> object, float degree, float duration, int loop) {
    return Rock(object, degree, object->GetLocalEuler(), duration).SetLoops(loop);
}

Tween PlayLargenEffect(Handle<SceneObject> object, float duration) {
    // The object must carry an Image, as GrowAndFade uses it unchecked.
    return GrowAndFade(object->GetComponent<Image>(), 1.3f, 0.3f, duration);
}

Tween PlayMoveX(Handle<SceneObject> object, float endPos, float duration) {
    return MakeSequence().Then(MoveLocal(object, Axis::X, endPos, duration)).SetLoops(kEndless);
}

Tween PlayMoveY(Handle<SceneObject> object, float endPos, float duration) {
    // Has to come before the new move is made, which it would otherwise end as well.
    KillAll(object);
    return MakeSequence().Then(MoveLocal(object, Axis::Y, endPos, duration));
}

Tween PlayMoveUpDown(Handle<SceneObject> object, float range, float duration) {
    return Drift(object, Axis::Y, range, duration);
}

Tween PlayPingPongMoveX(Handle<SceneObject> object, float range, float duration) {
    return Drift(object, Axis::X, range, duration);
}

Tween PlayPingPongMoveY(Handle<SceneObject> object, float range, float duration) {
    return Drift(object, Axis::Y, range, duration);
}

Tween PlayShine(Handle<Image> image, float dur, float delay, float /*scale*/) {
    return GrowAndFade(image, 1, 1, dur).SetEase(Ease::InOutQuad).SetLoops(kEndless).SetDelay(delay);
}

}  // namespace Anim

void SeqAnim::Describe(Engine::Fields<SeqAnim>& fields) { fields.Optional("m_Type", &SeqAnim::m_Type); }

void SeqAnim::OnEnable() {
    const Handle<SceneObject> object = GetObject();
    const Engine::Sequence sequence = MakeSequence();
    if (m_Type == AnimType::Rotate) {
        sequence.Then(PunchRotation(object, {0, 0, 15}, 1, 4, 1));
    } else {
        // These are absolute scales, so the pulse runs between 1 and 1.05 whatever scale the
        // object had.
        sequence.Then(Scale(object, 1.05f, 0.5f)).Then(Scale(object, 1, 0.5f));
    }
    // Kept for OnDisable, since an endless sequence has to be killed to stop.
    m_Seq = sequence.SetLoops(kEndless);
}

void SequenceAnim::Describe(Engine::Fields<SequenceAnim>& fields) {
    fields.Optional("m_TrsPlay", &SequenceAnim::m_TrsPlay);
    fields.Optional("m_Duration", &SequenceAnim::m_Duration);
    fields.Optional("m_Angle", &SequenceAnim::m_Angle);
}

void SequenceAnim::OnEnable() {
    constexpr float kFloatRange = 0.4f;
    if (!m_TrsPlay) m_TrsPlay = GetObject();
    // Ends the pair from an earlier enabling, or two drifts and two rocks would pull at the same
    // object.
    Kill();
    m_Sequene = Anim::PlayPingPongMoveY(m_TrsPlay, kFloatRange, m_Duration);
    // Rocks around zero rotation, not around the present one as PlayRotateEffect does. It touches
    // only the rotation, so it can run beside the drift.
    m_Sequene2 = Rock(m_TrsPlay, m_Angle, Vector3(0), m_Duration).SetLoops(kEndless);
}

void SequenceAnim::Kill() {
    m_Sequene.Kill();
    m_Sequene2.Kill();
}

}  // namespace Torvane::Game
