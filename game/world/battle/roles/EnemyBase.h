#pragma once

#include <memory>
#include <vector>

#include "game/events/Events.h"
#include "game/world/battle/roles/RoleBase.h"
#include "game/world/shared/EnemyCol.h"

namespace Torvane::Game {

class EnemyData;
class TDEnemy;
class WorldWidget;

// A zombie. It walks to a point near the player, and attacks from wherever the player comes within its reach.
class EnemyBase : public RoleBase {
public:
    static void Describe(Engine::Fields<EnemyBase>& fields);

    using RoleBase::Init;
    // `target` is where it will walk. A boss is twice the size.
    virtual void Init(std::shared_ptr<const TDEnemy> config, Handle<SceneObject> target,
                      std::shared_ptr<ResLoader> loader, bool isBoss);
    virtual void MoveToPlayer();

    void UnRegisterEvent() override;
    void Tick(float delayTime) override;
    void FindEnemy() override;

    std::shared_ptr<EnemyData> enemyData() const;

protected:
    void OnRoleStateAttack(const RoleStateAttackEvent& event) override;
    void OnRoleActFindEnemy(const RoleFindEnemyEvent& event) override;
    void OnRoleActDied(const RoleDiedEvent& event) override;

    // Enters the state in which this kind of enemy attacks.
    virtual void StartAttack();

private:
    void ShowMarker();
    void HideMarker();

    std::vector<Handle<EnemyCol>> m_LstCol;

    Handle<SceneObject> m_MapTarget;
    Handle<WorldWidget> m_Ui;
};

// A dragon. It stays where it is put and, once it has made its entrance, throws meteorites.
class EnemyBossDragon final : public EnemyBase {
public:
    using EnemyBase::Init;
    // It keeps its size, and its row alone says whether it is a boss.
    void Init(std::shared_ptr<const TDEnemy> config, Handle<SceneObject> target, std::shared_ptr<ResLoader> loader,
              bool isBoss) override;
    void FindEnemy() override;

private:
    void StartAttack() override;
    // Its flight in has ended.
    void OnEntered();

    bool isStart = false;
};

}  // namespace Torvane::Game
