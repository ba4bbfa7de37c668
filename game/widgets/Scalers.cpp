/*
 * Two components poll once a frame and touch the scene only when the value they follow, screen
 * height or font size, has changed. Each works from a fixed reference, the size at creation or the
 * drawn line height, so that changes don't pile up.
 */
#include "game/widgets/Scalers.h"

#include "engine/app/App.h"
#include "engine/ui/Text.h"

namespace Torvane::Game {

using Engine::UIRect;

void UIContentScaler::Describe(Engine::Fields<UIContentScaler>& fields) {
    fields.Optional("scaleSubRoot", &UIContentScaler::scaleSubRoot);
    fields.Optional("lockX", &UIContentScaler::lockX);
}

void UIContentScaler::OnCreate() { m_OriginSize = UIRect::Of(Object()).GetSize(); }

void UIContentScaler::OnUpdate() {
    const int height = Engine::Screen::GetHeight();
    if (std::exchange(m_LastHeight, height) == height) return;

    const Vector2 screen = Engine::Screen::GetSize();
    // A 1080 by 2400 screen has a ratio of 0.45, and 0.5625 / 0.45 gives a growth of 1.25; a 1080
    // by 1920 screen gives 1.
    const float growth = m_DefaultRatio / (screen.x / screen.y);
    UIRect::Ensure(GetObject())->SetSize(m_OriginSize * Vector2(lockX ? 1 : growth, growth));
    if (scaleSubRoot && Object().GetChildCount() == 1) Object().GetChild(0)->SetLocalScale(Vector3(growth));
}

void BitmapFontScaling::Describe(Engine::Fields<BitmapFontScaling>& fields) {
    fields.Optional("textSize", &BitmapFontScaling::textSize);
    fields.Optional("bitmapFontOriginScale", &BitmapFontScaling::bitmapFontOriginScale);
    fields.Optional("targetText", &BitmapFontScaling::targetText);
}

void BitmapFontScaling::OnCreate() {
    if (!targetText) targetText = GetComponent<Engine::Text>();
}

void BitmapFontScaling::OnUpdate() {
    if (!targetText || bitmapFontOriginScale <= 0) return;
    const int size = static_cast<int>(targetText->GetFontSize());
    if (std::exchange(textSize, size) == size) return;
    // Font size 30 on lettering drawn at 24 gives a scale of 1.25. A size of zero falls back to 1,
    // which keeps the object from vanishing.
    Object().SetLocalScale(Vector3(size > 0 ? static_cast<float>(size) / bitmapFontOriginScale : 1));
}

}  // namespace Torvane::Game
