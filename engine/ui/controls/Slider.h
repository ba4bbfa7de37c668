#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

// A value in a range, shown by a fill that covers that share of its parent and a knob that stands there. Without a
// knob it is a progress bar, which leaves the pointer to whatever lies around it.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() : Control(0) {}

    // Sent for every change, by the player or by code.
    Base::Signal<float> changed;

    float GetValue() const { return m_Value; }
    // Clamped to the range. Not-a-number counts as the minimum.
    void SetValue(float value);
    float GetMin() const { return m_Min; }
    float GetMax() const { return m_Max; }
    void SetRange(float min, float max);
    // The value from 0 to 1.
    float GetShare() const;

    bool WantsPointer() const override { return m_Knob != nullptr; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue();

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    bool m_Vertical = false;
    Handle<UIRect> m_Fill;
    Handle<UIRect> m_Knob;
};

}  // namespace Engine
