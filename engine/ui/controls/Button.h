#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

// A control that is clicked. A copy of a button has no listeners.
class Button : public Control, public ClickHandler {
public:
    Button() : Control(kSquash) {}

    Base::Signal<> clicked;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) clicked();
    }

private:
    static constexpr float kSquash = 0.1f;
};

}  // namespace Engine
