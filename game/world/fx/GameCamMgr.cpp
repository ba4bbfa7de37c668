#include "game/world/fx/GameCamMgr.h"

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
    m_BaseSize = m_Cam->GetOrthographicSize();
    Log::i("InitCameraMgr");
}

void GameCamMgr::AdjustCamSize() {
    constexpr float kReferenceRatio = 1.778f;
    const float tallness = Engine::Screen::GetSize().y / Engine::Screen::GetSize().x / kReferenceRatio;
    if (!m_Cam->IsOrthographic()) {
        Object().SetLocalPosition(Object().GetLocalPosition() * Vector3(1, 1, tallness));
    } else if (tallness > 1) {
        m_Cam->SetOrthographicSize(m_BaseSize * tallness);
    }
}

Engine::Rect GameCamMgr::GetScreenRect() const {
    const Vector2 half = Vector2(m_Cam->GetAspect(), 1) * m_Cam->GetOrthographicSize();
    const Vector2 center(m_Cam->Object().GetPosition());
    return Engine::Rect::FromCorners(center - half, center + half);
}

void GameCamMgr::ResetCam() {
    Object().SetPosition(m_OriginPos);
    Object().SetEuler(m_OriginRotate);
}

void GameCamMgr::OnLateUpdate() {
    if (!m_TrsCamTarget || !m_OpenFollow) return;
    SetCamPosition(
        Engine::Lerp(camPosition(), m_TrsCamTarget->GetPosition() + m_Offset, m_SmoothSpeed * Engine::Time::Delta()));
}

void GameCamMgr::CleanCam() {
    if (m_ShakeInstance) m_ShakeInstance->dropWhenStill = true;
    m_ShakeInstance.reset();
}

void GameCamMgr::ShakeExtraOnce(float magn, float rough, float fadeTime) {
    if (m_Shaker) m_Shaker->ShakeOnce(magn, rough, fadeTime, fadeTime);
}

void GameCamMgr::SmoothCam(float sizeRate, float duration) {
    if (!m_Cam) return;
    Engine::Tweens::Property(m_Cam, &Camera::GetOrthographicSize, &Camera::SetOrthographicSize, m_BaseSize * sizeRate,
                             duration);
}

}  // namespace Torvane::Game
