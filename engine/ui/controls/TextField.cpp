/*
 * While focused, the field takes each frame's typed text, applies Backspace, and then checks
 * whether editing ends. All edits go through SetText, which filters, shortens, shows and signals.
 */
#include "engine/ui/controls/TextField.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 1;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// The text up to that many characters.
std::string Truncate(std::string text, std::ptrdiff_t length) {
    // Continuation bytes never match, so a character is never cut in half. With "aé" and a length
    // of 1, the "a" uses up the length and the text is cut at the first byte of "é". A length of 0
    // or less empties the text.
    text.erase(std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && length-- <= 0; }),
               text.end());
    return text;
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields.Inherit<Control>();
    fields.Optional("text", &TextField::m_Text);
    fields.Required("label", &TextField::m_Label);
    fields.Optional("placeholder", &TextField::m_Placeholder);
    fields.Optional("caret", &TextField::m_Caret);
    fields.Optional("maxLength", &TextField::m_MaxLength);
    fields.Optional("digitsOnly", &TextField::m_DigitsOnly);
}

void TextField::SetText(std::string text) {
    if (m_DigitsOnly) std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    if (m_MaxLength > 0) text = Truncate(std::move(text), m_MaxLength);
    if (text == m_Text) return;
    // Listeners get the local string, so one that calls SetText can't change it under the rest.
    m_Text = text;
    ShowText();
    changed(text);
}

void TextField::OnPointerDown(const PointerEvent& /*event*/) {
    if (!AcceptsInput()) return;
    m_Focused = true;
    m_PressFrame = Time::FrameCount();
}

void TextField::OnUpdate() {
    if (!m_Focused) return;
    // Typing comes first, so that text arriving in the same frame as Return is part of what
    // editEnded sends.
    Type();
    // The press that gave focus, or one on the field again, must not end the edit in its own
    // frame.
    const bool pressedElsewhere = Input::WasPointerPressed() && m_PressFrame != Time::FrameCount();
    if (pressedElsewhere || Input::WasKeyPressed(Key::Return)) EndEdit();
    ShowText();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEdit();
    ShowText();
}

void TextField::Type() {
    std::string text = m_Text + Input::GetTypedText();
    if (Input::WasKeyPressed(Key::Backspace)) text = Truncate(text, std::ranges::count_if(text, StartsCharacter) - 1);
    SetText(std::move(text));
}

void TextField::EndEdit() {
    // Focus is cleared before the signal, so a second call sends nothing.
    if (std::exchange(m_Focused, false)) editEnded(std::string(m_Text));
}

void TextField::ShowText() {
    if (!m_Label) return;
    m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !m_Focused);
    if (!m_Caret) return;
    m_Caret->SetActive(m_Focused && Repeat(static_cast<float>(Time::RealSeconds()), kBlinkSeconds) < kBlinkSeconds / 2);
    const Vector2 end(m_Label->LayOut().end.x, m_Label->GetRect().GetCenter().y);
    m_Caret->SetPosition(m_Label->Object().TransformPoint({end, 0}));
}

}  // namespace Engine
