#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvane::Game {

// The moving parts of a factory's room: the two doors that a worker leaves by, and the flash that sends him up.
class BasementModel final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BasementModel>& fields);

    // Hides the effect.
    void Init();
    void OpenDoor(float time);
    void CloseDoor(float time);
    void ShowEffect();

private:
    void SwingDoors(float degrees, float time);

    Handle<SceneObject> m_LeftDoor;
    Handle<SceneObject> m_RightDoor;
    Handle<Engine::ParticleSystem> m_Par;
};

}  // namespace Torvane::Game
