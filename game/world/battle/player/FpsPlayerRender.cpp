/*
 * Drives the animator and the two view pivots of the player's arms. The weapon data sets the
 * playback speed, and the moment of a shot is an event written into a clip, which comes back
 * through OnClipEvent to the stored callback. Init must come first, since it supplies the weapon
 * data and controller that Fire and Reload work from. Idle and Reload strip the clip events again,
 * so no shot comes from them.
 */
#include "game/world/battle/player/FpsPlayerRender.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/app/Time.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/GameExtensions.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {
namespace {

using Define::RoleAnimState;

constexpr std::string_view kFireEvent = "FireEvent";

// By the shorter way round, since Euler angles read back from 0 to 360.
void TurnToward(SceneObject& pivot, int axis, float radians, float share) {
    // From 350 degrees toward 10 the difference is 20, so a share of 0.5 adds 10 instead of
    // swinging 170 back.
    Vector3 angles = pivot.GetLocalEuler();
    angles[axis] += Engine::DeltaAngle(angles[axis], glm::degrees(radians)) * share;
    pivot.SetLocalEuler(angles);
}

}  // namespace

void FpsPlayerRender::Describe(Engine::Fields<FpsPlayerRender>& fields) {
    fields.Required("m_Animator", &FpsPlayerRender::m_Animator);
    fields.Required("m_TrsX", &FpsPlayerRender::m_TrsX);
    fields.Required("m_TrsY", &FpsPlayerRender::m_TrsY);
    fields.Optional("m_SmoothSpeed", &FpsPlayerRender::m_SmoothSpeed);
}

void FpsPlayerRender::Init(ResLoader& loader, std::shared_ptr<const WeaponData> weaponData) {
    m_WeaponData = std::move(weaponData);
    m_Animator->SetController(loader.LoadSync<Engine::AnimatorController>(m_WeaponData->resConfig()->animatorPlayer()));
    // Events stay on a clip once added, so this also strips those that an earlier use may have
    // left in the new controller's clips.
    Idle();
}

void FpsPlayerRender::Idle() {
    ChangeAnimatorState(RoleAnimState::Idle);
    m_Animator->SetSpeed(1);
    ClearEvents();
}

void FpsPlayerRender::Fire(std::string_view attackName, float time, Run<> callback) {
    // A ratio of times: 0.5 in the resource against 0.25 for the weapon plays at double speed.
    m_Animator->SetSpeed(m_WeaponData->resConfig()->animIAS() / m_WeaponData->iAS());
    if (const auto& controller = m_Animator->GetController()) {
        for (const auto& clip : controller->GetClips()) {
            if (clip->GetName() != attackName) continue;
            // Without this, a second call would leave two events in the clip and run the callback
            // twice in each loop.
            clip->ClearEvents();
            clip->AddEvent(time, std::string(kFireEvent));
        }
    }
    m_Callback = std::move(callback);
    ChangeAnimatorState(RoleAnimState::Fire);
}

void FpsPlayerRender::Reload() {
    ChangeAnimatorState(RoleAnimState::Reload);
    m_Animator->SetSpeed(m_WeaponData->resConfig()->animReloadTime() / m_WeaponData->reloadTime());
    ClearEvents();
}

void FpsPlayerRender::None() {
    ChangeAnimatorState(RoleAnimState::None);
    m_Animator->SetSpeed(1);
}

void FpsPlayerRender::ChangeAnimatorState(RoleAnimState name) {
    // Asking for the current state again does nothing, so repeated Fire calls don't restart the
    // animation.
    if (std::exchange(m_LastState, name) == name) return;
    GameExtensions::ChangeRoleAnimatorState(m_Animator, name, m_Animator->GetSpeed());
}

void FpsPlayerRender::LookAt(Handle<SceneObject> target) {
    // Clamped so that a long frame can't overshoot: at a speed of 100, a frame of 0.02 s gives 2,
    // cut to 1, which turns the whole way at once.
    const float share = Engine::Clamp01(m_SmoothSpeed * Engine::Time::Delta());
    const Vector3 way = target->GetLocalPosition() - m_TrsX->GetLocalPosition();
    // Negated, so a target 10 ahead and 10 up gives -45 degrees.
    TurnToward(*m_TrsX, 0, -std::atan2(way.y, way.x), share);
    TurnToward(*m_TrsY, 1, -std::atan2(way.z, way.x), share);
}

bool FpsPlayerRender::OnClipEvent(std::string_view method) {
    if (method != kFireEvent) return false;
    FireEvent();
    return true;
}

void FpsPlayerRender::ClearEvents() {
    if (const auto& controller = m_Animator->GetController()) {
        for (const auto& clip : controller->GetClips()) clip->ClearEvents();
    }
}

}  // namespace Torvane::Game
