/*
 * Drives a shooting battle from the first wave to the result panel. Init clears FpsBattleData and
 * builds the player, the friend and the coin pool; Tick then turns elapsed time and the kill count
 * into waves and finally a boss. RoleDiedEvent closes the loop: it corrects the counters that Tick
 * reads, or ends the battle through Lose or Win, of which only the first to come has an effect.
 * Touches move an aim point and start or stop the fire, while the late update turns the player
 * towards that point.
 */
#include "game/world/battle/FpsBattleMgr.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/ui/Gestures.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/Events.h"
#include "game/tables/TDEnemy.h"
#include "game/tables/TDLevel.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/GoodsBase.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/shared/WorldOverlay.h"
#include "game/world/staging/Staging.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

using Staging::LoadTemplate;
using Step = TestGuideMgr::Type;

const Vector3 kDownTheStreet{0, 90, 0};
const Vector3 kTowardThePlayer{0, -90, 0};
constexpr int kCoinEffects = 5;
constexpr float kSecondsBetweenEnemies = 0.05f;

void Teach(Step step) { TestGuideMgr::S()->TriggerTestGuide({}, {step}); }

}  // namespace

void FpsBattleMgr::Describe(Engine::Fields<FpsBattleMgr>& fields) {
    fields.Required("m_EnemyRoot", &FpsBattleMgr::m_EnemyRoot);
    fields.Required("m_EnemyCreatePosRoot", &FpsBattleMgr::m_EnemyCreatePosRoot);
    fields.Required("m_PlayerRoot", &FpsBattleMgr::m_PlayerRoot);
    fields.Required("m_FriendRoot", &FpsBattleMgr::m_FriendRoot);
    fields.Required("m_BossPos", &FpsBattleMgr::m_BossPos);
    fields.Required("m_LstMapTarget", &FpsBattleMgr::m_LstMapTarget);
    fields.Required("m_MoveCameraPos", &FpsBattleMgr::m_MoveCameraPos);
    fields.Optional("m_CameraMaxZ", &FpsBattleMgr::m_CameraMaxZ);
    fields.Optional("m_CameraMaxY", &FpsBattleMgr::m_CameraMaxY);
}

// The battle is reached through the player's entity, so the answer is false when no entity has the
// id in FpsBattleData.
bool FpsBattleMgr::IsUnderWay() {
    const auto player = EntityMgr::S()->FindEntity(FpsBattleData::S()->playerId).As<FpsPlayerBase>();
    const Handle<FpsBattleMgr> battle = player ? player->battle() : nullptr;
    return battle && !battle->isDecided();
}

void FpsBattleMgr::Init(Handle<ISceneCtrller> /*ctrller*/) {
    // This must come before StartBattle, since the player writes its id into the fresh data.
    FpsBattleData::ResetInstance();
    if (!m_BattleLoader) m_BattleLoader = ResLoader::Allocate("FpsBattleMgr");
    m_LevelConfig = TDLevelTable::GetData(PlayerInfoMgr::data()->currentIdleLevel);
    StartBattle();
}

void FpsBattleMgr::StartBattle() {
    const Handle<SceneObject> player = LoadTemplate(*m_BattleLoader, "FpsPlayer")->Instantiate(m_PlayerRoot);
    player->SetLocalPosition(Vector3(0));
    player->SetLocalEuler(kDownTheStreet);
    player->SetActive(true);
    m_Player = player->GetComponent<FpsPlayerBase>();
    m_Player->Init(this, GameCamMgr::S()->GetObject(), m_BattleLoader);

    m_LstCreatePoses = Staging::PositionsOfChildren(*m_EnemyCreatePosRoot);
    Staging::AddPool(std::string(GoodsBase::kCoinPool), LoadTemplate(*m_BattleLoader, "CoinEffect"), kCoinEffects);
    CreateFriend();

    m_IsGameFinsh = false;
    UIMgr::S()->OpenPanel(UIID::GamingPanel);
    UIMgr::S()->OpenPanel(UIID::KillTipsPanel);
}

void FpsBattleMgr::CreateFriend() {
    const std::shared_ptr<BasementSaveData> factory = PlayerInfoMgr::data()->GetChooseFriend();
    // A battle can do without a friend, so m_Friend has to be tested before use.
    if (!factory) return;
    const std::string model = Format("{0}_fps", factory->GetWeaponData()->resConfig()->roleModel());
    const Handle<SceneObject> soldier = LoadTemplate(*m_BattleLoader, model)->Instantiate(m_FriendRoot);
    soldier->SetLocalPosition(Vector3(0));
    soldier->SetLocalEuler(kDownTheStreet);
    m_Friend = soldier->GetComponent<FriendBase>();
    m_Friend->Init(factory, m_BattleLoader);
}

void FpsBattleMgr::Clean() {
    // The pool goes first, as its effects were made from a template of this loader.
    Staging::RemovePool(GoodsBase::kCoinPool);
    ResLoader::RecycleAndClear(m_BattleLoader);
}

void FpsBattleMgr::RegisterEvts() {
    m_Events.Connect(Engine::Gestures::TouchStarted(), {this, &FpsBattleMgr::OnTouchStart});
    m_Events.Connect(Engine::Gestures::TouchHeld(), {this, &FpsBattleMgr::OnTouchDown});
    m_Events.Connect(Engine::Gestures::TouchEnded(), {this, &FpsBattleMgr::OnTouchUp});
    m_Events.Listen(this, &FpsBattleMgr::OnRoleActDied);
}

void FpsBattleMgr::UnRegisterEvts() { m_Events.Clear(); }

// ememyCount has two uses here: it caps the living enemies when a wave is about to start, and it
// is the number of kills that brings the boss. The cap is tested once per wave, not per enemy:
// with a limit of 20, 19 alive and waves of 3, the street ends up with 22.
void FpsBattleMgr::Tick(float fDeltaTime) {
    if (m_IsGameFinsh) return;
    FpsBattleData& data = *FpsBattleData::S();
    data.levelPassTime += fDeltaTime;
    data.nowNextTime += fDeltaTime;
    // A full street holds the wave back, and the next kill then brings it at once.
    if (data.nowNextTime > data.toNextTime && data.aliveEnemyCount < data.ememyCount && !data.isBoss) {
        data.NextEnemyTime();
        CreateEnemyTimes(false);
    }

    data.levelTime -= fDeltaTime;
    if (!data.isBoss && (data.levelTime <= 0 || data.deadEnemyCount >= data.ememyCount)) {
        // Set before the boss is made, so that the next tick neither sends it again nor starts
        // another wave.
        data.isBoss = true;
        CreateEnemyTimes(true);
        UIMgr::S()->OpenBottomPanel(UIID::BossTipsPanel, {}, {m_LevelConfig->isBoss()});
    }
}

void FpsBattleMgr::CreateEnemyTimes(bool isBoss) {
    if (const Handle<WorldOverlay> ui = WorldOverlay::S()) ui->HideEnemyHp();
    StartRoutine(CreateEnemy(isBoss));
}

Engine::Routine FpsBattleMgr::CreateEnemy(bool isBoss) {
    const bool isDragon = isBoss && m_LevelConfig->isBoss();
    const int count = isBoss ? 1 : FpsBattleData::S()->enemyTimesCount;
    const auto kinds = isDragon ? TDEnemyTable::GetCanGetBossEnemy() : TDEnemyTable::GetCanGetNormalEnemy();
    // Picked once, so a whole wave leaves from one spot, while the map target is picked afresh for
    // each enemy below.
    const Vector3 start = isDragon ? m_BossPos->GetPosition() : Staging::PickAny(m_LstCreatePoses);

    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<const TDEnemy> kind = GameExtensions::RandomValue(kinds);
        const Handle<SceneObject> object = LoadTemplate(*m_BattleLoader, kind->model())->Instantiate(m_EnemyRoot);
        // Its agent joins the crowd when it is activated, by which time it must have its place and size.
        object->SetActive(false);
        const Handle<EnemyBase> enemy = object->GetComponent<EnemyBase>();
        enemy->Init(kind, Staging::PickAny(m_LstMapTarget), m_BattleLoader, isBoss);
        object->SetLocalEuler(kTowardThePlayer);
        object->SetPosition(start);
        object->SetActive(true);
        enemy->MoveToPlayer();
        ++FpsBattleData::S()->aliveEnemyCount;
        // The pause follows the last enemy too: a wave of 4 takes 0.2 seconds before the guide is
        // triggered.
        co_await Engine::Seconds{kSecondsBetweenEnemies};
    }
    // A dragon is explained once it has flown in.
    if (!isDragon) Teach(isBoss ? Step::FirstBossComing : Step::FirstZombieComing);
}

void FpsBattleMgr::OnRoleActDied(const RoleDiedEvent& event) {
    FpsBattleData& data = *FpsBattleData::S();
    // The player's death must not reach the counters below, which take every other death for an
    // enemy's.
    if (event.entity == data.playerId) return Lose();

    --data.aliveEnemyCount;
    ++data.deadEnemyCount;
    if (event.isBoss) Win();
    Events::Send<LevelProgressEvent>();
    Teach(Step::FirstKillZombie);
}

void FpsBattleMgr::Lose() {
    // The flag also stops Tick, so no further wave is started. EntityMgr isn't paused here, unlike
    // in Win, so the entities are still ticked.
    if (std::exchange(m_IsGameFinsh, true)) return;
    m_Player->Stop();
    if (m_Friend) m_Friend->Dead();
    Events::Send<ShootBattleGameOverEvent>();
    UIMgr::S()->OpenPanel(UIID::DefeatedPanel);
}

void FpsBattleMgr::Win() {
    // One of the friend's bullets may still find the boss after the player has fallen.
    if (std::exchange(m_IsGameFinsh, true)) return;
    m_Player->Stop();
    // Pausing EntityMgr stops ticks but not events, so a late hit could still kill the winner;
    // this makes the hit points ignore it.
    m_Player->Invincible();
    EntityMgr::S()->Pause(true);
    Events::Send<ShootBattleGameOverEvent>();
    UIMgr::S()->OpenPanel(UIID::VictoryPanel);
}

void FpsBattleMgr::OnTouchStart(const Engine::Gesture& gesture) {
    // A touch that starts on the UI, or while another one holds, doesn't begin a hold.
    if (m_Holding || gesture.startedOverUI || gesture.IsOverUI()) return;
    m_Holding = true;
    m_TouchLastPos = gesture.position;
    // After the battle a hold still moves the aim, but nothing is fired.
    if (!m_IsGameFinsh) m_Player->TouchFire();
}

void FpsBattleMgr::OnTouchDown(const Engine::Gesture& gesture) {
    if (!m_Holding) return;
    // Swapping in the new position makes each call see only the movement since the last one. A
    // drag of 50 pixels along x is 0.5 units, which is taken from z: from -0.8, with a limit of 1,
    // the aim stops at -1 instead of reaching -1.3.
    const Vector2 drag = (gesture.position - std::exchange(m_TouchLastPos, gesture.position)) / kPixelsPerUnit;
    const Vector3 aim = m_MoveCameraPos->GetLocalPosition();
    m_MoveCameraPos->SetLocalPosition({aim.x, std::clamp(aim.y + drag.y, -m_CameraMaxY, m_CameraMaxY),
                                       std::clamp(aim.z - drag.x, -m_CameraMaxZ, m_CameraMaxZ)});
}

void FpsBattleMgr::OnTouchUp(const Engine::Gesture& /*gesture*/) {
    // A release without a hold, such as that of a touch that began on the UI, must not stop
    // anything.
    if (std::exchange(m_Holding, false)) m_Player->Idle();
}

void FpsBattleMgr::OnLateUpdate() {
    if (m_Player) m_Player->LookAt(m_MoveCameraPos);
}

}  // namespace Torvane::Game
