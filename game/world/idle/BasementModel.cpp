/*
 * Swings two doors by mirrored yaw angles and hides or plays one particle effect, handing the
 * motion to tweens and the effect to Staging.
 */
#include "game/world/idle/BasementModel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/world/staging/Staging.h"

namespace Torvane::Game {

void BasementModel::Describe(Engine::Fields<BasementModel>& fields) {
    fields.Required("m_LeftDoor", &BasementModel::m_LeftDoor);
    fields.Required("m_RightDoor", &BasementModel::m_RightDoor);
    fields.Required("m_Par", &BasementModel::m_Par);
}

void BasementModel::Init() { Staging::HideEffect(m_Par); }

void BasementModel::OpenDoor(float time) {
    constexpr float kOpenDegrees = 60;
    SwingDoors(kOpenDegrees, time);
}

void BasementModel::CloseDoor(float time) { SwingDoors(0, time); }

void BasementModel::ShowEffect() { Staging::ShowEffect(m_Par); }

// The angles are end positions, not increments: opening asks for 60 and -60, and closing asks for
// 0 on both sides.
void BasementModel::SwingDoors(float degrees, float time) {
    Engine::Tweens::RotateLocal(m_LeftDoor, {0, degrees, 0}, time);
    Engine::Tweens::RotateLocal(m_RightDoor, {0, -degrees, 0}, time);
}

}  // namespace Torvane::Game
