/*
 * Works from the position, angles and orthographic size that the rig had at its start: fits and
 * zooms are multiples of that size, and ResetCam goes back to that place. Each late update first
 * fits the view again if the screen's shape has changed, then moves the rig towards its target.
 * The fit comes first because it may move the target too.
 */
#include "game/world/fx/GameCamMgr.h"

#include <algorithm>

#include "engine/animation/CameraShaker.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "pellam/kernel/Log.h"

namespace Torvane::Game {

using Engine::Camera;
using Engine::CameraShaker;

void GameCamMgr::Describe(Engine::Fields<GameCamMgr>& fields) {
    fields.Required("m_Cam", &GameCamMgr::m_Cam);
    fields.Optional("m_Offset", &GameCamMgr::m_Offset);
    fields.Optional("m_TrsCamTarget", &GameCamMgr::m_TrsCamTarget);
    fields.Optional("m_SmoothSpeed", &GameCamMgr::m_SmoothSpeed);
    fields.Optional("m_OpenFollow", &GameCamMgr::m_OpenFollow);
}

void GameCamMgr::OnSingletonInit() {
    m_OriginPos = Object().GetPosition();
    m_OriginRotate = Object().GetEuler();
    m_Shaker = Object().GetComponentInChildren<CameraShaker>();
    // Must be read before a fit or zoom changes the size, since both multiply this value.
    m_BaseSize = m_Cam->GetOrthographicSize();
    Log::i("InitCameraMgr");
}

namespace {

float Tallness() {
    constexpr float kReferenceRatio = 1.778f;
    // Above 1 for a screen taller than the reference: 1080 x 2400 gives 2.222 / 1.778, about 1.25.
    return Engine::Screen::GetSize().y / Engine::Screen::GetSize().x / kReferenceRatio;
}

}  // namespace

void GameCamMgr::AdjustCamSize() {
    const float tallness = Tallness();
    if (!m_Cam->IsOrthographic()) {
        // Relative to the last fit, so that fitting again after the window changed shape starts from the scene's own
        // place and not from the last fit's.
        const Vector3 before = Object().GetPosition();
        // At first m_FittedTallness is 1, so a rig at z = -10 goes to -12.5 for a tallness of
        // 1.25. Back at 1, the factor is 1 / 1.25 and it returns to -10.
        Object().SetLocalPosition(Object().GetLocalPosition() * Vector3(1, 1, tallness / m_FittedTallness));
        // A followed target would pull the rig back to where it was.
        if (m_TrsCamTarget && m_OpenFollow)
            m_TrsCamTarget->SetPosition(m_TrsCamTarget->GetPosition() + camPosition() - before);
    } else if (tallness > 1 || m_Fitted) {
        // The size is half the height of the view, so a size of 5 becomes 6.25 at a tallness of
        // 1.25, and stays 5 at 0.8. After the first fit this also runs for wider screens, or the
        // size would stay large when a tall window is made wide.
        m_Cam->SetOrthographicSize(m_BaseSize * std::max(tallness, 1.0f));
    }
    m_FittedTallness = tallness;
    m_Fitted = true;
}

Engine::Rect GameCamMgr::GetScreenRect() const {
    // With a size of 5 and an aspect of 0.5 the view reaches 2.5 to each side and 5 up and down.
    const Vector2 half = Vector2(m_Cam->GetAspect(), 1) * m_Cam->GetOrthographicSize();
    const Vector2 center(m_Cam->Object().GetPosition());
    return Engine::Rect::FromCorners(center - half, center + half);
}

void GameCamMgr::ResetCam() {
    Object().SetPosition(m_OriginPos);
    Object().SetEuler(m_OriginRotate);
}

void GameCamMgr::OnLateUpdate() {
    // A phone's screen keeps its shape, but a desktop window can be resized at any time.
    if (m_Fitted && Tallness() != m_FittedTallness) AdjustCamSize();
    if (!m_TrsCamTarget || !m_OpenFollow) return;
    // The step is a share of the remaining gap: at the default speed of 100, a frame of 5 ms
    // covers half of it.
    SetCamPosition(
        Engine::Lerp(camPosition(), m_TrsCamTarget->GetPosition() + m_Offset, m_SmoothSpeed * Engine::Time::Delta()));
}

void GameCamMgr::CleanCam() {
    // The flag must be set before the pointer is dropped, as the rig can't reach the shake
    // afterwards.
    if (m_ShakeInstance) m_ShakeInstance->dropWhenStill = true;
    m_ShakeInstance.reset();
}

void GameCamMgr::ShakeExtraOnce(float magn, float rough, float fadeTime) {
    if (m_Shaker) m_Shaker->ShakeOnce(magn, rough, fadeTime, fadeTime);
}

void GameCamMgr::SmoothCam(float sizeRate, float duration) {
    if (!m_Cam) return;
    // Multiplies the first size and not the present one, so calling it twice with 0.8 ends at 0.8
    // of that size and not at 0.64.
    Engine::Tweens::Property(m_Cam, &Camera::GetOrthographicSize, &Camera::SetOrthographicSize, m_BaseSize * sizeRate,
                             duration);
}

}  // namespace Torvane::Game
