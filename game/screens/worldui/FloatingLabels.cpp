/*
 * Shows amounts as short-lived numbers. The setters of the derived labels choose the text and a
 * Motion, some of them also a colour or a start point, and all end in Show. Show pops the widget
 * up by its scale, the end of that tween calls FadeOut, and the end of the text's fade recycles
 * the widget. Since a label can be shown again while it still moves, Show and Recycle both stop
 * the running tweens first.
 */
#include "game/screens/worldui/FloatingLabels.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;
using BigIntToShortHelper::BigToShortString;
using RandomHelper::Range;

constexpr float kPopSeconds = 0.2f;
const Vector2 kSlightRise{0, 10};

}  // namespace

void FloatingLabel::Describe(Engine::Fields<FloatingLabel>& fields) {
    fields.Inherit<WorldWidget>();
    fields.Required("m_Label", &FloatingLabel::m_Label);
    fields.Optional("m_Icon", &FloatingLabel::m_Icon);
}

void FloatingLabel::Recycle() {
    StopMoving();
    WorldWidget::Recycle();
}

// Alpha goes back to 1 because the last fade may have left it at 0. The callback captures `motion`
// by value, as it runs after the caller's temporary is gone.
void FloatingLabel::Show(std::string text, const Motion& motion) {
    StopMoving();
    m_Label->SetText(std::move(text));
    m_Label->SetAlpha(1);
    if (m_Icon) m_Icon->SetAlpha(1);
    SetScale(0);
    Tweens::Scale(GetObject(), motion.scale, kPopSeconds)
        .SetEase(Engine::Ease::OutBack)
        .WhenDone({this, [this, motion] { FadeOut(motion); }});
}

// Move and fades share one delay and duration, so recycling on the text's fade cuts none short. A
// big token label lasts 0.2 + 1 + 0.5 = 1.7 seconds, pop included.
void FloatingLabel::FadeOut(const Motion& motion) {
    if (motion.drift) {
        const Vector3 end = Object().GetLocalPosition() + Vector3(*motion.drift, 0);
        Tweens::MoveLocal(GetObject(), end, motion.seconds).SetDelay(motion.delay);
    }
    if (m_Icon) Tweens::Fade(m_Icon, 0, motion.seconds).SetDelay(motion.delay);
    Tweens::Fade(m_Label, 0, motion.seconds).SetDelay(motion.delay).WhenDone({this, &FloatingLabel::Recycle});
}

// Scale and drift run on the widget's object, the fades on the text and the icon, so each has to
// be stopped separately.
void FloatingLabel::StopMoving() {
    Tweens::KillAll(GetObject());
    Tweens::KillAll(m_Label);
    if (m_Icon) Tweens::KillAll(m_Icon);
}

void FloatingLabel::ShowGain(std::string_view format, const BigInteger& value) {
    m_Label->Object().SetLocalPosition({0, Range(80.f, 160.f), 0});
    Show(Format(format, BigToShortString(value)), {.seconds = 1});
}

void FloatingLabel::Scatter(Vector2 min, Vector2 max) {
    m_Label->Object().SetLocalPosition(Vector3{Range(min.x, max.x), Range(min.y, max.y), 0});
}

// A critical hit outranks a head shot for the colour: with both it is yellow, not red. Either one
// gives full scale and the longer fade.
void WorldUI_Hit::SetValue(const BigInteger& value, bool head, bool crit, bool offset) {
    m_Label->SetColor(crit ? Color::Yellow : head ? Color::Red : Color::White);
    offset ? Scatter({40, 35}, {60, 45}) : Scatter({-20, -20}, {20, 20});
    const bool special = head || crit;
    Show(value.ToString(), {.scale = special ? 1 : 0.7f, .seconds = special ? 0.6f : 0.4f, .drift = Vector2(100)});
}

void WorldUI_HitIdle::ShowDamage(const BigInteger& value, Vector2 min, Vector2 max) {
    Scatter(min, max);
    // Overwrites the sum, since a pooled label may still hold that of its last use.
    m_Total = value;
    Show(BigToShortString(value), {.seconds = 0.2f});
}

void WorldUI_HitIdle::AddValue(const BigInteger& value) {
    m_Total = m_Total + value;
    Show(BigToShortString(m_Total), {.seconds = 0.2f});
}

void WorldUI_Tokens::SetValue(int value, bool big) {
    m_Label->SetColor(Color::White);
    Show(Format("+{0}", value),
         {.scale = big ? 0.6f : 0.3f, .delay = big ? 1 : 0.1f, .seconds = big ? 0.5f : 0.2f, .drift = kSlightRise});
}

void WorldUI_Dollar::SetValue(float value, bool big) {
    m_Label->SetColor(Color::White);
    Show(Format("${0:N2}", value), {.scale = big ? 0.8f : 0.4f, .seconds = big ? 0.5f : 0.2f, .drift = kSlightRise});
}

}  // namespace Torvane::Game
