#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/ClipEventListener.h"
#include "game/world/battle/EntityBase.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Animator;
}

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class WeaponData;

// The player's arms, and the two pivots that turn them with the view. A shot is an event of the looping attack clip,
// so it is always in step with the recoil; going idle or reloading takes that event out again.
class FpsPlayerRender final : public EntityRender, public Engine::ClipEventListener {
public:
    static void Describe(Engine::Fields<FpsPlayerRender>& fields);

    // Takes up a weapon's animations.
    void Init(ResLoader& loader, std::shared_ptr<const WeaponData> weaponData);
    void Idle();
    // `callback` runs `time` seconds into each loop of the named clip.
    void Fire(std::string_view attackName, float time, Run<> callback);
    void Reload();
    void None();
    void ChangeAnimatorState(Define::RoleAnimState name);
    void FireEvent() { m_Callback(); }

    // Turns toward the target's local position, in which x is ahead and z is to the left.
    void LookAt(Handle<SceneObject> target);

    Handle<SceneObject> x() const { return m_TrsX; }
    Handle<SceneObject> y() const { return m_TrsY; }

private:
    bool OnClipEvent(std::string_view method) override;
    void ClearEvents();

    Handle<Engine::Animator> m_Animator;
    Handle<SceneObject> m_TrsX;  // Elevation.
    Handle<SceneObject> m_TrsY;  // Heading.
    float m_SmoothSpeed = 100;

    std::shared_ptr<const WeaponData> m_WeaponData;
    Define::RoleAnimState m_LastState = Define::RoleAnimState::Idle;
    Run<> m_Callback;
};

}  // namespace Torvane::Game
