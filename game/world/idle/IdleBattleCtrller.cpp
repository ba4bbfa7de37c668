/*
 * Runs the fight as a loop driven by Tick: when no counted enemy is alive and no wave is still
 * spawning, CreateEnemyTimes takes the next step. Enemies and soldiers report their deaths by
 * event, and the handlers here update the maps, the rewards and the counters in IdleBattleData.
 * Soldiers run beside that loop: factories ask for them by event, and they wait per factory until
 * a slot is free. Init must run before the first Tick, because it caches the positions, makes the
 * bullet pools and sets the counters.
 */
#include "game/world/idle/IdleBattleCtrller.h"

#include "engine/scene/Template.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDPropBase.h"
#include "game/world/idle/Boosts.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "game/world/idle/IdleBattleRole.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/idle/IdleCoinEffect.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

using Staging::LoadTemplate;
using Staging::PickAny;
using Staging::PositionsOfChildren;

constexpr int kEnemyKinds = 5;
constexpr int kWaves = 1;
constexpr int kEnemiesInWave = 15;
constexpr float kSpawnGapSeconds = 0.1f;
constexpr int kBulletsMade = 50;
constexpr float kCoinLift = 0.3f;

std::shared_ptr<Engine::Template> LoadAnyEnemy(ResLoader& loader) {
    // The names run from idlebattle_enemy_1 to idlebattle_enemy_5. A new kind needs a template
    // under the next number and a higher kEnemyKinds.
    return LoadTemplate(loader, Format("idlebattle_enemy_{0}", RandomHelper::Range(1, kEnemyKinds + 1)));
}

// Only a show: the coins are credited before this is called, so a pool with nothing to give just
// means no effect.
void ShowCoins(const SceneObject& fallen, const BigInteger& coins, bool isBoss) {
    const Handle<SceneObject> object = GameObjectPoolMgr::S()->Allocate(IdleCoinEffect::kPool);
    const Handle<IdleCoinEffect> effect = object ? object->GetComponent<IdleCoinEffect>() : nullptr;
    if (!effect) return;
    object->SetPosition(fallen.GetPosition() + Engine::kUp * kCoinLift);
    // Hung on the body's parent, not on the body, so the effect doesn't vanish with the fallen
    // enemy.
    object->SetParent(fallen.GetParent());
    object->SetActive(true);
    effect->Init(coins, isBoss);
}

}  // namespace

void IdleBattleCtrller::Describe(Engine::Fields<IdleBattleCtrller>& fields) {
    fields.Required("m_TrsCreateRoleRoot", &IdleBattleCtrller::m_TrsCreateRoleRoot);
    fields.Required("m_TrsMoveRolePos", &IdleBattleCtrller::m_TrsMoveRolePos);
    fields.Required("m_TrsCreateEnemyRoot", &IdleBattleCtrller::m_TrsCreateEnemyRoot);
    fields.Required("m_TrsMoveEnemyPos", &IdleBattleCtrller::m_TrsMoveEnemyPos);
    fields.Required("m_TrsPlayer", &IdleBattleCtrller::m_TrsPlayer);
}

void IdleBattleCtrller::Init(std::shared_ptr<ResLoader> resLoader) {
    m_Loader = std::move(resLoader);
    // The positions are read once. Moving the child objects afterwards has no effect on the
    // battle.
    m_LstMoveRolePos = PositionsOfChildren(*m_TrsMoveRolePos);
    m_LstCreateEnemyPos = PositionsOfChildren(*m_TrsCreateEnemyRoot);
    m_LstMoveEnemyPos = PositionsOfChildren(*m_TrsMoveEnemyPos);

    // One waiting count is added per saved factory, and factory ids later serve as indexes into
    // that list. The ids therefore have to run from 0 without gaps, which OnDestroy also relies on
    // when it removes the pools by number.
    for (const auto& factory : PlayerInfoMgr::data()->basementDatas.saveDatas()) {
        m_LstWaitId.push_back(0);
        const auto bullet = LoadTemplate(*m_Loader, factory->GetWeaponData()->resConfig()->bulletModel());
        Staging::AddPool(IdleBulletBase::PoolName(factory->id), bullet, kBulletsMade);
    }

    m_Events.Listen(this, &IdleBattleCtrller::OnCreateIdleRole);
    m_Events.Listen(this, &IdleBattleCtrller::OnIdleRoleDied);
    m_Events.Listen(this, &IdleBattleCtrller::OnIdleEnemyDead);
    m_Events.Listen<GiveUpIdleBattleEvent>({this, [this](const GiveUpIdleBattleEvent&) { OnGiveUpIdleBattle(true); }});
    // Comes last, so the first progress event goes out with the pools and positions in place.
    ResetBattleData();
}

void IdleBattleCtrller::OnDestroy() {
    for (int id = 0; id < std::ssize(m_LstWaitId); ++id) Staging::RemovePool(IdleBulletBase::PoolName(id));
    m_Events.Clear();
}

void IdleBattleCtrller::Tick(float fDeltaTime) {
    // A strong army can clear the field between two spawns. The boss must still come last.
    if (IdleBattleData::S()->liveEnemyCount <= 0 && !m_Wave.IsRunning()) CreateEnemyTimes();

    // Fetched only now because CreateEnemyTimes may have reset the battle data. A reference taken
    // before that call might not be to the current data.
    IdleBattleData& battle = *IdleBattleData::S();
    if (!battle.isBoss) return;
    battle.levelTime -= fDeltaTime;
    if (battle.levelTime <= 0) OnGiveUpIdleBattle(false);
}

// Uses find, since operator[] would add an empty entry for an unknown number. Soldiers without a
// target ask for -1 and get null.
Handle<IdleBattleEnemy> IdleBattleCtrller::GetEnemy(int index) const {
    const auto found = m_DicEneym.find(index);
    return found == m_DicEneym.end() ? nullptr : found->second;
}

void IdleBattleCtrller::ResetBattleData() {
    IdleBattleData& battle = *IdleBattleData::ResetInstance();
    // The boss counts too: 1 wave of 15 makes 16.
    battle.ememyCount = kWaves * kEnemiesInWave + 1;
    battle.enemyTimes = kWaves;
    battle.enemyTimesCount = kEnemiesInWave;
    // Bosses who retreated were never reported dead.
    std::erase_if(m_DicEneym, [](const auto& entry) { return !entry.second; });
    Events::Send<StageProgressEvent>();
}

void IdleBattleCtrller::CreateEnemyTimes() {
    IdleBattleData& battle = *IdleBattleData::S();
    // In one round enemyTimes goes from 1 to 0, which starts the wave. At the next clear field it
    // is -1 and the boss comes. At the one after it is -2 with isBoss set, so the boss has fallen
    // and the round is won.
    if (--battle.enemyTimes >= 0) {
        // Tick looks at this handle so that a wave whose first enemies die quickly isn't taken for
        // a cleared field.
        m_Wave = StartRoutine(CreateEnemy());
    } else if (battle.isBoss) {
        ResetBattleData();
        // Reports the level before the current one: at level 4 the events carry "3".
        const std::string daysPassed = std::to_string(PlayerInfoMgr::data()->currentIdleLevel - 1);
        DataAnalysisMgr::S()->CustomEvent("idle_battle_pass", daysPassed);
        DataAnalysisMgr::S()->CustomEvent("play_victory", daysPassed);
    } else {
        CreateEnemyBoss();
        UIMgr::S()->OpenBottomPanel(UIID::BossTipsPanel, {}, {false});
    }
}

Engine::Routine IdleBattleCtrller::CreateEnemy() {
    const int count = IdleBattleData::S()->enemyTimesCount;
    for (int i = 0; i < count; ++i) {
        // There is no wait before the first enemy, so 15 enemies need 14 gaps, about 1.4 seconds.
        if (i > 0) co_await Engine::Seconds{kSpawnGapSeconds};
        const auto kind = LoadAnyEnemy(*m_Loader);
        const auto body = kind->Instantiate(PickAny(m_LstCreateEnemyPos), Engine::kNoRotation, m_TrsCreateEnemyRoot);
        // Stopping places are handed out in turn: with 4 of them, the sixth enemy (i = 5) gets
        // number 1. The max keeps an empty list from causing a division by zero, and at() then
        // throws.
        Enlist(body, m_LstMoveEnemyPos.at(i % std::max<std::size_t>(m_LstMoveEnemyPos.size(), 1)), false);
    }
}

void IdleBattleCtrller::CreateEnemyBoss() {
    // This flag starts the clock in Tick and tells CreateEnemyTimes that the next clear field ends
    // the round.
    IdleBattleData::S()->isBoss = true;
    const auto kind = LoadAnyEnemy(*m_Loader);
    // Its parent is also the place it walks back to in RoleGiveUp.
    const auto body = kind->Instantiate(m_TrsCreateEnemyRoot->GetPosition(), Engine::kNoRotation, m_TrsCreateEnemyRoot);
    Enlist(body, PickAny(m_LstMoveEnemyPos), true);
    Events::Send<StageProgressEvent>();
}

void IdleBattleCtrller::Enlist(Handle<SceneObject> body, Vector3 destination, bool isBoss) {
    const Handle<IdleBattleEnemy> enemy = body->GetComponent<IdleBattleEnemy>();
    // Numbers start at 1 and are not used again, so a late hit on a dead enemy can't land on a new
    // one. Init throws when the day has no level data, and then the enemy is neither listed nor
    // counted.
    enemy->Init(++m_EnemyId, destination, m_TrsPlayer, isBoss);
    m_DicEneym[m_EnemyId] = enemy;
    ++IdleBattleData::S()->liveEnemyCount;
}

// Places at most one soldier: from the highest factory with someone waiting, in the lowest free
// slot. With waiting counts of 2, 0, 1 and slots 0 and 1 taken, factory 2 sends one to slot 2. If
// all slots are full the counts stay as they are, and the next try comes with the next
// CreateIdleRoleEvent.
void IdleBattleCtrller::CreateRole() {
    int factoryId = static_cast<int>(m_LstWaitId.size()) - 1;
    while (factoryId >= 0 && m_LstWaitId[factoryId] < 1) --factoryId;
    int slot = 0;
    while (m_DicRole.contains(slot)) ++slot;
    if (factoryId < 0 || slot >= std::ssize(m_LstMoveRolePos)) return;

    // Lowered only once a slot is certain, so a soldier who finds none stays in the queue.
    --m_LstWaitId[factoryId];
    const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(factoryId);
    const auto kind = LoadTemplate(*m_Loader, Format("{0}_battle", factory->GetWeaponData()->resConfig()->roleModel()));
    const auto body = kind->Instantiate(m_TrsCreateRoleRoot->GetPosition(), Engine::kNoRotation, m_TrsCreateRoleRoot);
    const Handle<IdleBattleRole> soldier = body->GetComponent<IdleBattleRole>();
    // The soldier is told its slot because its death event carries that number back, and
    // OnIdleRoleDied frees the slot with it.
    soldier->Init(this, *m_Loader, factory, ++m_RoleId, slot, m_LstMoveRolePos[slot], m_TrsCreateEnemyRoot);
    m_DicRole[slot] = soldier;
}

void IdleBattleCtrller::OnCreateIdleRole(const CreateIdleRoleEvent& event) {
    const int factoryId = event.value;
    // The value is used as an index, so an event for a factory that the list doesn't know is
    // dropped.
    if (factoryId < 0 || factoryId >= std::ssize(m_LstWaitId)) return;
    ++m_LstWaitId[factoryId];
    CreateRole();
}

void IdleBattleCtrller::OnIdleRoleDied(const IdleRoleDiedEvent& event) { m_DicRole.erase(event.value); }

void IdleBattleCtrller::OnIdleEnemyDead(const IdleEnemyDeadEvent& event) {
    const Handle<IdleBattleEnemy> enemy = GetEnemy(event.enemy);
    // A second report for the same number ends here, so a kill pays once.
    if (!enemy) return;
    // Only the map entry goes. The local handle is still needed to place the coins on the body.
    m_DicEneym.erase(enemy->index);
    IdleBattleData& battle = *IdleBattleData::S();
    --battle.liveEnemyCount;
    ++battle.deadEnemyCount;

    const bool isBoss = event.isBoss;
    // The boost is checked at the moment of the kill, not when the enemy appeared.
    const BigInteger coins = ValueExtensions::IdleBattleCoin(PlayerInfoMgr::data()->currentIdleLevel, isBoss,
                                                             DoubleIncomeCtrl::S()->isDoubleIncomeTimeRemain());
    PropMgr::S()->AddPropByType(Define::PropType::Coin, coins);
    PlayerInfoMgr::data()->AddExp(ValueExtensions::IdleBattleExp(isBoss));
    ShowCoins(enemy->Object(), coins, isBoss);
    Events::Send<StageProgressEvent>();
}

void IdleBattleCtrller::OnGiveUpIdleBattle(bool byChoice) {
    ResetBattleData();
    // The last number handed out is the boss's while it is on the field, since nothing spawns
    // after it in a round. RoleGiveUp ignores other enemies. The reset above drops only entries
    // whose enemy is gone, so the boss can still be found.
    if (const auto boss = GetEnemy(m_EnemyId)) boss->RoleGiveUp();

    const auto& record = *PlayerInfoMgr::data();
    // Sends the level of each factory as weapon_0, weapon_1 and so on, next to the day that was
    // not passed.
    TextMap levels{{"idlelv", std::to_string(record.currentIdleLevel)}};
    for (const auto& factory : record.basementDatas.saveDatas()) {
        levels.Set(Format("weapon_{0}", factory->id), std::to_string(factory->lv));
    }
    DataAnalysisMgr::S()->CustomEventDic(byChoice ? "idle_battle_giveup" : "idle_battle_fail", levels);
}

}  // namespace Torvane::Game
