#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/battle/EntityBase.h"
#include "game/world/battle/roles/Flinch.h"
#include "pellam/kernel/Timer.h"

namespace Engine {
class Animator;
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Torvane::Game {

class RoleBase;

// Shows a role: its animator's state, its reaction to a hit and its death. It also times the role's attacks. Only
// Attack calls its callbacks.
class RoleRender : public EntityRender {
public:
    static void Describe(Engine::Fields<RoleRender>& fields);

    // Picks a variant of the model, and shows a boss's aura.
    void ShowRender() override;
    virtual void Idle(Run<> callback = {});
    virtual void Move(Run<> callback = {});
    // For the friend only: it loops at his weapon's rate.
    virtual void Fire(bool isFire, Run<> callback = {});
    virtual void ShowFire() {}
    // `animCallback` runs at the moment of the blow, and `atkCallback` when the next attack may start, which is never
    // before that. While the last blow has yet to land, nothing happens.
    virtual void Attack(Run<> animCallback, Run<> atkCallback);
    // The body lies for a while and sinks, and then the role's object is destroyed.
    virtual void Death(Run<> callback = {});
    virtual void Hit(Run<> callback = {});
    virtual void BackMove(Run<> /*callback*/ = {}) {}
    // Also draws the variant of the clip and, for Move, the pace. After Death it does nothing.
    virtual void ChangeAnimatorState(Define::RoleAnimState name, bool isOpen);

    virtual Vector3 GetMuzzlePos() const;
    virtual Vector3 GetScopePos() const;
    virtual Handle<SceneObject> GetLeftHand() const { return m_HandL; }
    virtual Handle<SceneObject> GetRightHand() const { return m_HandR; }

    // Takes back the trigger that it set last.
    void SetTrigger(std::string trigger);
    void ClearTimer();

private:
    using Sound = std::shared_ptr<Engine::AudioClip>;

    void OnDestroy() override { ClearTimer(); }

    Handle<RoleBase> role() const;
    bool IsIn(Define::RoleAnimState state) const;
    void DrawPace();
    void Sink(int tick);

    Handle<Engine::Animator> m_Animator;
    Handle<SceneObject> m_UITips;
    Handle<SceneObject> m_ObjHit;
    Handle<SceneObject> m_ObjDead;
    Handle<SceneObject> m_TrsMuzzle;
    Handle<SceneObject> m_TrsScope;
    Handle<SceneObject> m_TrsFlinch;
    Handle<SceneObject> m_HandL;
    Handle<SceneObject> m_HandR;
    std::vector<Handle<SceneObject>> m_LstEnemyRender;
    Handle<Engine::ParticleSystem> m_ParSpecial;
    std::vector<Sound> m_SoundsEnter;
    Sound m_SoundAttack;
    Sound m_SoundHit;
    Sound m_SoundDeath;

    std::string m_LastTrigger;
    int m_TimerAnimAttack = Timer::kNone;
    int m_TimerAttack = Timer::kNone;  // After death, the wait before sinking.
    Define::RoleAnimState m_LastState = Define::RoleAnimState::None;
    Flinch m_Flinch;
};

}  // namespace Torvane::Game
