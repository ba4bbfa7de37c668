#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class IdleBattleEnemy;
class IdleBattleRole;

// The endless fight on top of the base: a wave, then a boss against the clock, and round again. It places the
// factories' soldiers, pays for every kill, and keeps its counters in IdleBattleData for the idle screen to read.
class IdleBattleCtrller final : public Engine::Component {
public:
    static void Describe(Engine::Fields<IdleBattleCtrller>& fields);

    void Init(std::shared_ptr<ResLoader> resLoader);
    void Tick(float fDeltaTime);

    // Null once that enemy has died, or has retreated all the way.
    Handle<IdleBattleEnemy> GetEnemy(int index) const;
    // The parent of the soldiers and their bullets.
    Handle<SceneObject> roleRoot() const { return m_TrsCreateRoleRoot; }

private:
    void OnDestroy() override;

    void ResetBattleData();
    // The field is clear: brings on a wave or the boss, or ends the round.
    void CreateEnemyTimes();
    Engine::Routine CreateEnemy();
    void CreateEnemyBoss();
    void Enlist(Handle<SceneObject> body, Vector3 destination, bool isBoss);
    void CreateRole();

    void OnCreateIdleRole(const CreateIdleRoleEvent& event);
    void OnIdleRoleDied(const IdleRoleDiedEvent& event);
    void OnIdleEnemyDead(const IdleEnemyDeadEvent& event);
    // Also with a key of 0, when the boss's time runs out.
    void OnGiveUpIdleBattle(bool byChoice);

    Handle<SceneObject> m_TrsCreateRoleRoot;
    Handle<SceneObject> m_TrsMoveRolePos;      // Its children are the soldiers' slots.
    Handle<SceneObject> m_TrsCreateEnemyRoot;  // Its children are a wave's spawn points; the boss comes from itself.
    Handle<SceneObject> m_TrsMoveEnemyPos;     // Its children are where enemies stop.
    Handle<SceneObject> m_TrsPlayer;           // What they face then.

    std::shared_ptr<ResLoader> m_Loader;
    std::vector<Vector3> m_LstMoveRolePos;
    std::vector<Vector3> m_LstCreateEnemyPos;
    std::vector<Vector3> m_LstMoveEnemyPos;
    std::vector<int> m_LstWaitId;                     // By factory: its soldiers who wait for a slot.
    std::map<int, Handle<IdleBattleRole>> m_DicRole;  // By slot.
    int m_EnemyId = 0;                                // The last numbers handed out.
    int m_RoleId = 0;
    std::map<int, Handle<IdleBattleEnemy>> m_DicEneym;
    Engine::RoutineHandle m_Wave;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
