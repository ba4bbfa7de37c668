#pragma once

#include <memory>
#include <vector>

#include "game/core/Events.h"
#include "game/world/battle/roles/RoleBase.h"

namespace Torvane::Game {

class EnemyData;
class TDEnemy;
class WorldUI_Enemy;
class WorldUI_Weakness;

// Says whose a hit collider is. A weak point shows a marker while it can be hit.
class EnemyCol final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EnemyCol>& fields) { fields.Optional("weakness", &EnemyCol::weakness); }

    int entityID = Define::INVALID_ID;
    bool weakness = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<WorldUI_Weakness> m_UI;
};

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
    Handle<WorldUI_Enemy> m_Ui;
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
