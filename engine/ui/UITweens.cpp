/*
 * Builds tweens by handing Property a getter and a setter of a component with a goal value and a
 * duration, so the values go through the component's interface and not straight into its fields.
 * The tweens that move or resize a rectangle also add its object with AddTarget. They read through
 * the handle at once for this, so it must be valid when they are called.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"

namespace Engine::Tweens {

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
    return Property(
        graphic, [](const Graphic& self) { return self.GetColor().a; }, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(Handle<UIGroup> group, float alpha, float seconds) {
    return Property(group, &UIGroup::GetAlpha, &UIGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Handle<Graphic> graphic, Color color, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Handle<Image> image, float amount, float seconds) {
    return Property(image, &Image::GetFillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Slide(Handle<Slider> slider, float value, float seconds) {
    return Property(slider, &Slider::GetValue, &Slider::SetValue, value, seconds);
}

Tween MoveAnchored(Handle<UIRect> rect, Vector2 to, float seconds) {
    return Property(rect, &UIRect::GetAnchoredPosition, &UIRect::SetAnchoredPosition, to, seconds)
        .AddTarget(rect->GetObject());
}

Tween MoveAnchored(Handle<UIRect> rect, Axis axis, float to, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [index](const UIRect& self) { return self.GetAnchoredPosition()[index]; };
    // Reads the position afresh and replaces one component, so tweens of x and y can run side by
    // side: with y at 40, setting x to 10 gives (10, 40).
    const auto set = [index](UIRect& self, float value) {
        Vector2 position = self.GetAnchoredPosition();
        position[index] = value;
        self.SetAnchoredPosition(position);
    };
    return Property(rect, get, set, to, seconds).AddTarget(rect->GetObject());
}

Tween Resize(Handle<UIRect> rect, Vector2 size, float seconds) {
    return Property(rect, &UIRect::GetSize, &UIRect::SetSize, size, seconds).AddTarget(rect->GetObject());
}

}  // namespace Engine::Tweens
