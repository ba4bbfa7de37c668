#pragma once

#include <string>

#include "engine/ui/controls/Control.h"

namespace Engine {

class Text;

// One line of text that the player types at the end of. A press gives it the keys; Return, or a press elsewhere,
// takes them away.
class TextField : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    TextField() : Control(0) {}

    // Sent for every change, by the player or by code.
    Base::Signal<const std::string&> changed;
    Base::Signal<const std::string&> editEnded;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    bool IsFocused() const { return m_Focused; }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Type();
    void EndEdit();
    void ShowText();

    std::string m_Text;
    Handle<Text> m_Label;
    Handle<SceneObject> m_Placeholder;
    Handle<SceneObject> m_Caret;
    int m_MaxLength = 0;  // In characters; 0 for no limit.
    bool m_DigitsOnly = false;

    bool m_Focused = false;
    long long m_PressFrame = -1;
};

}  // namespace Engine
