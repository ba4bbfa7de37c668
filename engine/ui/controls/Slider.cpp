/*
 * Turns a number in a range into anchors for the fill and knob, and turns a pointer position on
 * the knob's parent back into a number. Presses and drags end in SetValue, which settles the
 * value, then redraws, then signals, so listeners find the slider up to date.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Optional("value", &Slider::m_Value);
    fields.Optional("min", &Slider::m_Min);
    fields.Optional("max", &Slider::m_Max);
    fields.Optional("whole", &Slider::m_WholeNumbers);
    fields.Optional("vertical", &Slider::m_Vertical);
    fields.Optional("fill", &Slider::m_Fill);
    fields.Optional("knob", &Slider::m_Knob);
}

void Slider::SetValue(float value) {
    if (m_WholeNumbers) value = std::round(value);
    value = value > m_Min ? std::min(value, m_Max) : m_Min;
    if (value == m_Value) return;
    m_Value = value;
    ShowValue();
    changed(value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = std::max(min, max);
    // Drawn even if the value stays, since SetValue returns early then: 5 in 0 to 10 is a share of
    // 0.5, but in 0 to 20 it is 0.25.
    ShowValue();
    SetValue(m_Value);
}

float Slider::GetShare() const { return m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0; }

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (event.hit) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!m_Knob || !AcceptsInput()) return;
    const SceneObject& track = *m_Knob->Object().GetParent();
    const std::optional<Vector2> local = Canvas::Of(track)->ScreenToLocal(track, event.position);
    if (!local) return;
    const Rect rect = UIRect::Of(track);
    // The flag serves as an index: false picks x, true picks y.
    SetValue(Lerp(m_Min, m_Max, ((*local - rect.GetMin()) / rect.GetSize())[m_Vertical]));
}

void Slider::ShowValue() {
    const auto span = [axis = m_Vertical](UIRect& rect, float from, float to) {
        Vector2 min = rect.GetAnchorMin(), max = rect.GetAnchorMax();
        min[axis] = from;
        max[axis] = to;
        rect.SetAnchors(min, max);
    };
    if (m_Fill) span(*m_Fill, 0, GetShare());
    // Equal anchors give the knob a point on the axis, not a span.
    if (m_Knob) span(*m_Knob, GetShare(), GetShare());
}

}  // namespace Engine
