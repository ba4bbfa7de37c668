/*
 * Turns pointer events and frame updates into clicks, releases and a long press. Pointer down
 * starts a timer, OnUpdate adds the frame time to it and shows it in the fill, and passing the
 * required time or letting go resets both. OnUpdate also swaps the sprite when interactable
 * changes.
 */
#include "game/widgets/PressAndHoldButton.h"

#include "engine/app/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Torvane::Game {

void PressAndHoldButton::Describe(Engine::Fields<PressAndHoldButton>& fields) {
    fields.Optional("interactable", &PressAndHoldButton::interactable);
    fields.Optional("m_RequireHoldTime", &PressAndHoldButton::m_RequireHoldTime);
    fields.Optional("m_PressScale", &PressAndHoldButton::m_PressScale);
    fields.Optional("m_ImgTarget", &PressAndHoldButton::m_ImgTarget);
    fields.Optional("m_SprDisable", &PressAndHoldButton::m_SprDisable);
    fields.Optional("m_ImgFill", &PressAndHoldButton::m_ImgFill);
}

void PressAndHoldButton::OnCreate() {
    // Presses scale from this stored size, not from the current one, so repeated presses don't
    // shrink the button further.
    m_ScaleOrigin = Object().GetLocalScale();
    m_LastInterState = interactable;
    if (!m_ImgTarget) m_ImgTarget = GetComponent<Engine::Image>();
    if (m_ImgTarget) m_SprOrigin = m_ImgTarget->GetSprite();
}

void PressAndHoldButton::OnUpdate() {
    if (interactable != m_LastInterState && m_ImgTarget && m_SprDisable) {
        m_LastInterState = interactable;
        m_ImgTarget->SetSprite(interactable ? m_SprOrigin : m_SprDisable);
    }

    if (!m_IsPointDown) return;
    SetHeldSeconds(m_PointDownTimer + Engine::Time::Delta());
    if (m_PointDownTimer <= m_RequireHoldTime) return;
    // The reset comes before the signal, so that the next frame doesn't count on and report the
    // same press again. It leaves the scale alone, which OnPointerUp restores.
    ResetPress();
    onHoldEnough(GetObject());
}

void PressAndHoldButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (!interactable) return;
    m_IsPointDown = true;
    m_PointDownTimer = 0;
    Object().SetLocalScale(m_ScaleOrigin * m_PressScale);
}

void PressAndHoldButton::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    if (!interactable) return;
    ResetPress();
    Object().SetLocalScale(m_ScaleOrigin);
    onPointerUp();
}

void PressAndHoldButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (interactable) onClick(GetObject());
}

void PressAndHoldButton::SetHeldSeconds(float seconds) {
    m_PointDownTimer = seconds;
    // With the default of 0.4 seconds, 0.1 held fills a quarter. At zero the division is skipped,
    // which also avoids 0 / 0 when no hold time is required.
    if (m_ImgFill) m_ImgFill->SetFillAmount(seconds > 0 ? seconds / m_RequireHoldTime : 0);
}

void PressAndHoldButton::ResetPress() {
    m_IsPointDown = false;
    SetHeldSeconds(0);
}

}  // namespace Torvane::Game
