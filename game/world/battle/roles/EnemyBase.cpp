/*
 * Drives an enemy from its set-up to its death, and adapts that for the dragon. Init fills in the
 * data and marks the body parts with the entity's id; after that, events and the tick steer the
 * states. An attack takes a detour: FindEnemy only sends an event, whose handler stores the target
 * and calls StartAttack, which the dragon overrides to throw. The marker over the enemy is made
 * when missing and given back at death or when events are unregistered.
 */
#include "game/world/battle/roles/EnemyBase.h"

#include "engine/physics/Physics.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/events/Events.h"
#include "game/tables/TDEnemy.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/RoleStates.h"
#include "game/world/shared/Tags.h"
#include "game/world/shared/WorldOverlay.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/extensions/TimeExtensions.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {

void EnemyBase::Describe(Engine::Fields<EnemyBase>& fields) {
    fields.Inherit<EntityBase>();
    fields.Required("m_LstCol", &EnemyBase::m_LstCol);
}

void EnemyBase::Init(std::shared_ptr<const TDEnemy> config, Handle<SceneObject> target,
                     std::shared_ptr<ResLoader> loader, bool isBoss) {
    constexpr float kBossScale = 2;
    RoleBase::Init();
    Object().SetLocalScale(Vector3(isBoss ? kBossScale : 1));
    Begin(std::make_shared<EnemyData>(this, std::move(config), isBoss), std::move(loader));
    // Asks the data and not the parameter, so it has to follow Begin, which sets m_Data.
    if (m_Data->isBoss) Events::Send(RoleIsBossEvent{entityID(), true});
    m_MapTarget = target;
    // Whoever finds a part learns from this id which enemy it belongs to, as FriendBase::FindEnemy
    // does.
    for (const Handle<EnemyCol>& part : m_LstCol) part->entityID = entityID();
    ShowMarker();
}

std::shared_ptr<EnemyData> EnemyBase::enemyData() const { return std::static_pointer_cast<EnemyData>(m_Data); }

// The target to attack is the player, but the walk goes to the point given to Init.
void EnemyBase::MoveToPlayer() {
    m_Data->target_enemy_id = FpsBattleData::S()->playerId;
    RoleMove(m_MapTarget->GetPosition());
    state()->Move();
}

void EnemyBase::UnRegisterEvent() {
    RoleBase::UnRegisterEvent();
    HideMarker();
}

void EnemyBase::Tick(float delayTime) {
    // Leaving before ShowMarker keeps a dead enemy from getting back the marker that its death
    // took away.
    if (IsDead()) return EnabledAgent(false);
    // Makes up for an overlay that did not exist yet at Init; once there is a marker this does
    // nothing.
    ShowMarker();
    RoleBase::Tick(delayTime);
}

void EnemyBase::FindEnemy() {
    if (!Engine::Physics::IsTagInSphere(Tags::kPlayer, Object().GetPosition(), m_Data->atk_distance)) return;
    Events::Send(RoleStateAttackEvent{entityID(), FpsBattleData::S()->playerId});
}

void EnemyBase::StartAttack() { state()->Attack(); }

void EnemyBase::OnRoleStateAttack(const RoleStateAttackEvent& event) {
    if (!IsAboutMe(event.entity)) return;
    m_Data->target_enemy_id = event.target;
    StartAttack();
}

// Either this enemy has found a target and sets off after it, or another entity has targeted this
// enemy, which then targets it in return without changing state.
void EnemyBase::OnRoleActFindEnemy(const RoleFindEnemyEvent& event) {
    if (IsAboutMe(event.entity)) {
        m_Data->target_enemy_id = event.target;
        if (const Handle<EntityBase> target = EntityMgr::S()->FindEntity(m_Data->target_enemy_id)) {
            RoleMove(target->Object().GetPosition());
        }
        state()->Move();
    } else if (event.target == entityID()) {
        m_Data->target_enemy_id = event.entity;
    }
}

void EnemyBase::OnRoleActDied(const RoleDiedEvent& event) {
    if (IsAboutMe(event.entity)) {
        Object().SetTag(Engine::kUntagged);
        for (const Handle<EnemyCol>& part : m_LstCol) part->Object().SetActive(false);
        RemoveMove();
        state()->Died();
        // UnRegisterEvent hides the marker again later, which does no harm.
        HideMarker();
    } else if (event.entity == m_Data->target_enemy_id) {
        // Its target has died, so it goes idle.
        state()->Idle();
    }
}

void EnemyBase::ShowMarker() {
    if (m_Ui) return;
    if (const Handle<WorldOverlay> ui = WorldOverlay::S()) m_Ui = ui->AllocateEnemyUI(GetObject());
}

// The handle is emptied before recycling, so a second call finds nothing and the widget is given
// back once.
void EnemyBase::HideMarker() {
    if (const Handle<WorldWidget> marker = std::exchange(m_Ui, {})) marker->Recycle();
}

void EnemyBossDragon::Init(std::shared_ptr<const TDEnemy> config, Handle<SceneObject> target,
                           std::shared_ptr<ResLoader> loader, bool /*isBoss*/) {
    // Passing false keeps the scale at 1. The config is copied, not moved, because enterTime is
    // read from it below.
    EnemyBase::Init(config, target, std::move(loader), false);
    isStart = false;
    // With the agent off, RoleMove does nothing, which keeps the dragon in its place.
    EnabledAgent(false);
    CustomExtensions::CallWithDelay(Timer::S(), {this, &EnemyBossDragon::OnEntered}, config->enterTime());
}

void EnemyBossDragon::OnEntered() {
    isStart = true;
    // It is in full view now and about to fire, so the warning makes way, and only then is it explained.
    if (const auto warning = UIMgr::S()->FindPanel(UIID::BossTipsPanel))
        warning.As<AbstractAnimPanel>()->HideSelfWithAnim();
    if (FpsBattleMgr::IsUnderWay()) TestGuideMgr::S()->TriggerTestGuide({}, {TestGuideMgr::Type::FirstDragonComing});
}

// Until the entrance is over it looks for nobody, and so starts no attack of its own.
void EnemyBossDragon::FindEnemy() {
    if (isStart) EnemyBase::FindEnemy();
}

void EnemyBossDragon::StartAttack() { state()->RangedAttackThrow(); }

}  // namespace Torvane::Game
