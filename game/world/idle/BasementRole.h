#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
class Template;
}  // namespace Engine
namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class BasementCtrller;
class BasementData;
class WeaponData;

// A factory's worker. He walks in, dresses, takes a gun and leaves through the doors, on a fixed timeline whose two
// build phases the turbo shortens. The same template stands in the upgrade screen's preview.
class BasementRole final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BasementRole>& fields);

    // `movePos` has five points in the space of his parent: entrance, locker, rack, before the doors, behind them.
    void Init(Handle<BasementCtrller> ctrller, ResLoader& loader, const BasementData& data,
              std::vector<Vector3> movePos);
    // Completes one step at most. `turboValue` is the share of their usual time that the build phases take.
    void Tick(float fDeltaTime, float turboValue);

    // For the preview, in place of Init: he stands dressed and armed.
    void UIShow(const std::shared_ptr<Engine::Template>& weapon, bool isDouble);

    void NoWeaponMove() { EnterState(Define::RoleAnimState::MoveEmpty); }
    void Move() { EnterState(Define::RoleAnimState::Move); }
    void Idle() { EnterState(Define::RoleAnimState::Idle); }

    // Each speeds its clip up to fit into `time`, but never slows it down.
    void ChangeClothAnim(float time);
    void TakeWeaponAnim(float time);
    void ChangeCloth();

private:
    enum class Step { Enter, ToLocker, Dress, ToRack, Arm, ToDoors, OpenDoors, StepIn, CloseDoors, Leave, Done };

    void OnDestroy() override;

    // The time on the timeline at which the step is over.
    float GetEndOf(Step step) const;
    void Finish(Step step, float turboValue);
    void Walk(int point, float time);
    void Turn(float yaw, float time);
    void EnterState(Define::RoleAnimState state);
    void PutInHands(const Engine::Template& weapon, bool isDouble);
    void HideSmoke();

    Handle<Engine::Animator> m_Animator;
    Handle<SceneObject> m_Clothes;
    Handle<SceneObject> m_Weapon;
    Handle<SceneObject> m_Weapon2;
    std::vector<Handle<Engine::ParticleSystem>> m_Smoke;  // While dressing, when dressed, when armed.
    Handle<Engine::Renderer> m_BodyMat;
    Handle<Engine::Renderer> m_ClothesMat;
    Handle<SceneObject> m_Shadow;
    float m_MoveTime = 1;

    std::shared_ptr<const WeaponData> m_WeaponData;
    Handle<BasementCtrller> m_Ctrller;
    std::vector<Vector3> m_LstMovePos;
    float m_LiveTime = 0;
    Step m_ActionIndex = Step::Enter;
    float m_BuildTime = 1;
    float m_OpenTime = 0.5f;
    int m_Timer = -1;
};

}  // namespace Torvane::Game
