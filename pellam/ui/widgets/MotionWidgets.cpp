/*
 * Moves, turns and fades objects in three ways. Flips, spins and twinkles are handed to tweens and
 * need no further work here. The swing and the looped flash are routines, which their starting
 * methods stop before they start a new one. The cloud computes its place on each update from
 * values that RandomPath draws for one crossing.
 */
#include "pellam/ui/widgets/MotionWidgets.h"

#include "engine/app/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "pellam/kernel/RandomHelper.h"

namespace Pellam {
namespace {

using RandomHelper::Range;
namespace Tweens = Engine::Tweens;

constexpr int kDecaySpread = 5;
constexpr float kLeastDecay = 2;
constexpr int kAmplitudeSpread = 10;
constexpr float kLeastAmplitude = 5;

constexpr float kCloudLeastSpeed = 30;
constexpr float kCloudLeastWave = 15;
constexpr float kCloudRadiansPerUnit = 0.03f;
constexpr int kCloudLeastLift = 10;
constexpr int kCloudMostLift = 100;

// The slowest star of a looped flash needs 0.8 + 0.3 + 0.6 = 1.7 seconds, so a round is over
// before the next one kills its tweens.
constexpr float kFlashPeriod = 1.8f;

float Draw(Vector2 range) { return Range(range.x, range.y); }

}  // namespace

void FlipAnim::Describe(Engine::Fields<FlipAnim>& fields) {
    fields.Required("m_FrontPage", &FlipAnim::m_FrontPage);
    fields.Required("m_BackPage", &FlipAnim::m_BackPage);
}

void FlipAnim::FlipPage(Engine::Ease easeType, float duration) {
    m_FrontPage->SetLocalScale(Vector3(1));
    m_BackPage->SetLocalScale({0, 1, 1});
    Tweens::Scale(m_FrontPage, Engine::Axis::X, 0, duration).SetEase(easeType);
    // The back waits until the front has no width left, so a whole flip takes twice `duration`,
    // 0.6 seconds by default.
    Tweens::Scale(m_BackPage, Engine::Axis::X, 1, duration).SetEase(easeType).SetDelay(duration);
    // Comes last because the tweens above need the old roles. The next flip then starts from the
    // side that this one reveals.
    std::swap(m_FrontPage, m_BackPage);
}

void RotateForever::Describe(Engine::Fields<RotateForever>& fields) {
    fields.Optional("m_object", &RotateForever::m_object);
    fields.Optional("m_Duration", &RotateForever::m_Duration);
    fields.Optional("clockwise", &RotateForever::clockwise);
    fields.Optional("y_Axis", &RotateForever::y_Axis);
}

void RotateForever::StartAnim(Handle<SceneObject> node) {
    const Vector3 turn = (y_Axis ? Engine::kUp : Engine::kForward) * (clockwise ? 360.f : -360.f);
    // Without this, a second activation would add its turn to the spin still running.
    m_Spin.Kill();
    m_Spin = Tweens::RotateBy(node ? node : GetObject(), turn, m_Duration)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::kEndless, Engine::LoopMode::Accumulate);
}

void CircleRotateAnim::Describe(Engine::Fields<CircleRotateAnim>& fields) {
    fields.Optional("m_MaxOffsetAngle", &CircleRotateAnim::m_MaxOffsetAngle);
    fields.Optional("m_DecalFactor", &CircleRotateAnim::m_DecalFactor);
    fields.Optional("m_RotateSpeed", &CircleRotateAnim::m_RotateSpeed);
    fields.Optional("m_RandomDecalFactor", &CircleRotateAnim::m_RandomDecalFactor);
    fields.Optional("m_Target", &CircleRotateAnim::m_Target);
}

void CircleRotateAnim::OnEnable() {
    if (m_Target) m_Target->SetLocalRotation(Engine::kNoRotation);
    // This has to equal the swing angle contained in the target's rotation, because Swing applies
    // only differences. Hence the two are reset together.
    m_PreRotateAngle = 0;
}

void CircleRotateAnim::StartAction() {
    float decay = m_DecalFactor;
    float amplitude = m_MaxOffsetAngle;
    if (m_RandomDecalFactor) {
        // The floor keeps the swing finite: a decay of 4 with a draw of -4 would give 0, so the
        // amplitude would never shrink. It becomes 2 instead.
        decay = std::max(decay + static_cast<float>(Range(-kDecaySpread, kDecaySpread)), kLeastDecay);
        amplitude =
            std::max(amplitude + static_cast<float>(Range(-kAmplitudeSpread, kAmplitudeSpread)), kLeastAmplitude);
    }
    // Two swings at once would both write m_PreRotateAngle. A replaced swing does not reach
    // OnFinish. The new one begins at angle 0, so its first step takes the old swing's angle out
    // again.
    StopAllRoutines();
    StartRoutine(Swing(amplitude, decay));
}

// The amplitude falls evenly, so 45 degrees at a decay of 10 last 4.5 seconds. After 1 second, at
// a rotate speed of 10, the angle is 35 * sin(10 degrees), about 6.1.
Engine::Routine CircleRotateAnim::Swing(float amplitude, float decay) {
    for (float seconds = 0; amplitude - seconds * decay > 0;) {
        const float angle = (amplitude - seconds * decay) * std::sin(glm::radians(m_RotateSpeed * seconds));
        seconds += Engine::Time::Delta();
        if (m_Target) {
            // Turning by the difference keeps any rotation that the target got from elsewhere.
            m_Target->SetLocalRotation(m_Target->GetLocalRotation() *
                                       Engine::AngleAxis(angle - m_PreRotateAngle, Engine::kForward));
            m_PreRotateAngle = angle;
        }
        co_await Engine::NextFrame{};
    }
    OnFinish();
}

void CloudAnim::Describe(Engine::Fields<CloudAnim>& fields) {
    fields.Required("m_Rect", &CloudAnim::m_Rect);
    fields.Optional("m_SpeedX", &CloudAnim::m_SpeedX);
    fields.Optional("m_R", &CloudAnim::m_R);
}

void CloudAnim::OnCreate() {
    // Has to be stored first, since RandomPath measures each height from it.
    m_OriPosition = Object().GetLocalPosition();
    RandomPath(true);
}

void CloudAnim::RandomPath(bool ori) {
    const bool leftward = Range(0, 10) > 5;
    const float speed = std::trunc(Range(kCloudLeastSpeed, m_SpeedX));
    // Starting from the original height keeps the lifts from adding up over many crossings.
    m_BaseY = m_OriPosition.y + static_cast<float>(Range(kCloudLeastLift, kCloudMostLift));
    if (!ori) Object().SetLocalPosition({leftward ? m_Rect.GetMax().x : m_Rect.x, m_BaseY, 0});
    m_CurrentSpeed = leftward ? -speed : speed;
    m_R = Range(kCloudLeastWave, m_Rect.height);
}

void CloudAnim::OnUpdate() {
    Vector3 position = Object().GetLocalPosition();
    position.x += m_CurrentSpeed * Engine::Time::Delta();
    // The height follows x and not time, so one wave is 2 * pi / 0.03, about 209 units long, at
    // any speed.
    position.y = m_BaseY + std::sin(position.x * kCloudRadiansPerUnit) * m_R;
    Object().SetLocalPosition(position);
    if (position.x < m_Rect.x || position.x > m_Rect.GetMax().x) RandomPath(false);
}

void StarAnim::Describe(Engine::Fields<StarAnim>& fields) {
    fields.Optional("m_Stars", &StarAnim::m_Stars);
    fields.Optional("m_IsAutoPlay", &StarAnim::m_IsAutoPlay);
}

void StarAnim::OnCreate() {
    // Filled before the test below because ShowOnce and ShowLoop need the list even without
    // autoplay.
    if (m_Stars.empty()) m_Stars = Object().GetComponentsInChildren<Engine::Image>();
    if (!m_IsAutoPlay) return;
    for (const auto& star : m_Stars) {
        // The times are drawn once for each star, so its loops repeat one rhythm.
        const Engine::Tween out = Tweens::Fade(star, 0, Draw({1, 2}));
        const Engine::Tween in = Tweens::Fade(star, 1, Draw({0.5f, 2}));
        Tweens::MakeSequence().Then(out).Then(in).SetDelay(Draw({1, 4})).SetLoops(Engine::kEndless);
    }
}

void StarAnim::Flash(float delay, Vector2 rise, Vector2 fall) {
    for (const auto& star : m_Stars) {
        // A twinkle still running would write the same alpha. The rise starts from whatever alpha
        // it left.
        Tweens::KillAll(star);
        const Engine::Tween in = Tweens::Fade(star, 1, Draw(rise));
        const Engine::Tween out = Tweens::Fade(star, 0, Draw(fall));
        Tweens::MakeSequence().Then(in).Then(out).SetDelay(delay);
    }
}

void StarAnim::ShowOnce() { Flash(1, {0.2f, 0.5f}, {0.5f, 1}); }

void StarAnim::ShowLoop() {
    // Two loops at once would cut each other's flashes short.
    StopAllRoutines();
    StartRoutine(FlashForever());
}

Engine::Routine StarAnim::FlashForever() {
    for (;;) {
        Flash(0.8f, {0.2f, 0.3f}, {0.5f, 0.6f});
        co_await Engine::Seconds{kFlashPeriod};
    }
}

void PopButton::Describe(Engine::Fields<PopButton>& fields) {
    fields.Optional("m_ClickDownScale", &PopButton::m_ClickDownScale);
    // Replaces the object's scale on release, so an object that rests at another scale than 1
    // needs that scale here.
    fields.Optional("m_NormalScale", &PopButton::m_NormalScale);
}

}  // namespace Pellam
