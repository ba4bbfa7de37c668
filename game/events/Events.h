#pragma once

#include <optional>
#include <string>

#include "game/Common.h"
#include "game/events/EventID.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/Events.h"

namespace Engine {
class Component;
}

// What each of the game's events carries, one type for each id that the game sends or hears. Send them with
// Events::Send and hear them through Subscriptions (pellam/kernel/Events.h). The ids themselves, which tutorial
// data names, stay in EventID.h; a tutorial trigger still hears these as the Args that they pack into.
namespace Torvane::Game {

// An event about one battle entity, by its id.
template <EventID Id>
struct EntityEvent {
    static constexpr EventID kId = Id;
    int entity = 0;
    static constexpr auto Fields() { return std::tuple(&EntityEvent::entity); }
};

// An event that carries one value: an item id, a factory id, a slot.
template <EventID Id, class T = int>
struct GameValueEvent {
    static constexpr EventID kId = Id;
    T value{};
    static constexpr auto Fields() { return std::tuple(&GameValueEvent::value); }
};

// An entity and whether it is the boss.
template <EventID Id>
struct BossFlagEvent {
    static constexpr EventID kId = Id;
    int entity = 0;
    bool isBoss = false;
    static constexpr auto Fields() { return std::tuple(&BossFlagEvent::entity, &BossFlagEvent::isBoss); }
};

// One entity turning on another.
template <EventID Id>
struct TargetEvent {
    static constexpr EventID kId = Id;
    int entity = 0;
    int target = 0;
    static constexpr auto Fields() { return std::tuple(&TargetEvent::entity, &TargetEvent::target); }
};

using LanguageTableSwitchFinishEvent = Notice<EventID::OnLanguageTableSwitchFinish>;
// As a guide line starts, with its parameter; as it ends, without.
struct GuideLineEvent {
    static constexpr EventID kId = EventID::ShowGuideLine;
    bool starting = false;
    std::optional<std::string> param;
    static constexpr auto Fields() { return std::tuple(&GuideLineEvent::starting, &GuideLineEvent::param); }
};
// Heard by the guide line's command, which compares the word as text, whatever kind it came as.
struct AddWordEvent {
    static constexpr EventID kId = EventID::AddWord;
    std::string word;

    Args ToArgs() const { return {word}; }
    static AddWordEvent FromArgs(const Args& args) { return {.word = args[0].ToString()}; }
};
using PropertyAddEvent = Notice<EventID::OnPropertyAdd>;
// Without a factory when the boost begins; with one, that factory alone is filled up.
struct DoubleSpeedBeginEvent {
    static constexpr EventID kId = EventID::OnDoubleSpeedBegin;
    std::optional<int> factory;
    static constexpr auto Fields() { return std::tuple(&DoubleSpeedBeginEvent::factory); }
};
using DoubleSpeedEndEvent = Notice<EventID::OnDoubleSpeedEnd>;
using DoubleIncomeBeginEvent = Notice<EventID::OnDoubleIncomeBegin>;
using DoubleIncomeEndEvent = Notice<EventID::OnDoubleIncomeEnd>;
using ResetCameraEvent = Notice<EventID::OnResetCamera>;
using SceneLoadedEvent = Notice<EventID::OnSceneLoaded>;  // Only the boot scene sends it.
using RoleStateIdleEvent = EntityEvent<EventID::OnRoleStateIdle>;
using RoleStateMoveEvent = EntityEvent<EventID::OnRoleStateMove>;
using RoleStateAttackEvent = TargetEvent<EventID::OnRoleStateAttack>;
using RoleStateDiedEvent = EntityEvent<EventID::OnRoleStateDied>;
using RoleFindEnemyEvent = TargetEvent<EventID::OnRoleActFindEnemy>;

// A hit on an entity. A shot says whether it met the head, a blow names its attacker, and a projectile says
// neither; the two share the third slot, told apart by their kind.
struct HurtEvent {
    static constexpr EventID kId = EventID::OnRoleActBehurt;
    int entity = 0;
    BigInteger damage;
    std::optional<bool> headShot;
    std::optional<int> attacker;

    Args ToArgs() const {
        Args args{entity, damage};
        if (headShot) {
            args.Add(*headShot);
        } else if (attacker) {
            args.Add(*attacker);
        }
        return args;
    }
    static HurtEvent FromArgs(const Args& args) {
        HurtEvent hurt{.entity = args.Get<int>(0), .damage = args.Get<BigInteger>(1)};
        hurt.headShot = args.TryGet<bool>(2);
        hurt.attacker = args.TryGet<int>(2);
        return hurt;
    }
};

using RoleDiedEvent = BossFlagEvent<EventID::OnRoleActDied>;
using RoleHpChangeEvent = BossFlagEvent<EventID::OnRoleHpChange>;
using RoleIsBossEvent = BossFlagEvent<EventID::OnRoleIsBoss>;
using GoodsAddHpEvent = GameValueEvent<EventID::OnGoodsAddHp>;
using GoodsAddCoinEvent = GameValueEvent<EventID::OnGoodsAddCoin, BigInteger>;
using PropCountEvent = Notice<EventID::OnUIUpdatePropCount>;
using PlayerExpEvent = Notice<EventID::OnUIUpdatePlayerExp>;
using LevelProgressEvent = Notice<EventID::OnUIUpdateLevelProgress>;
using StageProgressEvent = Notice<EventID::OnUIUpdateStageProgress>;
struct BossHpEvent {
    static constexpr EventID kId = EventID::OnUIUpdateBossHp;
    BigInteger hp;
    BigInteger maxHp;
    static constexpr auto Fields() { return std::tuple(&BossHpEvent::hp, &BossHpEvent::maxHp); }
};
using BlowEnemyHeadEvent = GameValueEvent<EventID::OnUIUpdateBlowEnemyHead, bool>;  // head shot
using ShootBattleGameOverEvent = Notice<EventID::OnShootBattleGameOver>;
struct ClipNumEvent {
    static constexpr EventID kId = EventID::OnUIUpdateClipNum;
    int left = 0;
    int clipSize = 0;
    static constexpr auto Fields() { return std::tuple(&ClipNumEvent::left, &ClipNumEvent::clipSize); }
};
using GamingPanelOpenedEvent = Notice<EventID::OnOpenGamingPanelFinished>;
using ReloadClipEvent = Notice<EventID::OnReloadClip>;
using ChangeWeaponEvent = GameValueEvent<EventID::OnFpsChangeWeapon>;  // item id
using ChooseWeaponEvent = GameValueEvent<EventID::OnChooseWeapon>;     // item id
using ChooseWeaponFinishEvent = Notice<EventID::OnChooseWeaponFinish>;
using PurchaseItemFinishEvent = Notice<EventID::OnPurchaseItemFinish>;
using DataValueTableSwitchEvent = Notice<EventID::OnDataValueTableSwitchFinish>;
// With the factory after an unlock, without one after an upgrade.
struct UnlockBasementEvent {
    static constexpr EventID kId = EventID::OnUnlcokBasement;
    std::optional<int> factory;
    static constexpr auto Fields() { return std::tuple(&UnlockBasementEvent::factory); }
};
using CreateIdleRoleEvent = GameValueEvent<EventID::OnCreateIdleRole>;  // factory id
using IdleRoleDiedEvent = GameValueEvent<EventID::OnIdleRoleDied>;      // slot
struct IdleEnemyHurtEvent {
    static constexpr EventID kId = EventID::OnIdleEnemyBehurt;
    int enemy = 0;
    BigInteger damage;
    static constexpr auto Fields() { return std::tuple(&IdleEnemyHurtEvent::enemy, &IdleEnemyHurtEvent::damage); }
};
struct IdleEnemyDeadEvent {
    static constexpr EventID kId = EventID::OnIdleEnemyDead;
    int enemy = 0;
    bool isBoss = false;
    static constexpr auto Fields() { return std::tuple(&IdleEnemyDeadEvent::enemy, &IdleEnemyDeadEvent::isBoss); }
};
using GiveUpIdleBattleEvent = Notice<EventID::OnGiveUpIdleBattle>;
// The crosshair component, which its listener reads as its own class.
using RegCrosshairEvent = GameValueEvent<EventID::OnRegCrosshair, Handle<Engine::Component>>;
using UpdateBasementEvent = GameValueEvent<EventID::OnUpdateBasement>;  // factory id
using UpdateBasementPropEvent = Notice<EventID::OnUpdateBasementProp>;
// The object where soldiers gather.
using IdleCreateFinishedEvent = GameValueEvent<EventID::OnIdleCreateFinished, Handle<SceneObject>>;
using IdlePanelOpenEvent = Notice<EventID::OnIdlePanelOpen>;
// Without an argument the camera tours the base; with any, it goes back to where the tour began.
struct StartGuideCameraEvent {
    static constexpr EventID kId = EventID::OnStartGuideCamera;
    bool restore = false;

    Args ToArgs() const { return restore ? Args{true} : Args{}; }
    static StartGuideCameraEvent FromArgs(const Args& args) { return {.restore = !args.empty()}; }
};
using ChooseStartBattleTitleEvent = GameValueEvent<EventID::OnChooseStartBattleTitle>;  // slot
using UpdateWeaponEvent = GameValueEvent<EventID::OnUpdateWeapon>;                      // item id
// The booster's place in the world, where the guide's hand points.
struct SuggestedBoosterEvent {
    static constexpr EventID kId = EventID::OnSuggestedBooster;
    std::optional<Vector3> position;

    Args ToArgs() const { return position ? Args{*position} : Args{}; }
    static SuggestedBoosterEvent FromArgs(const Args& args) { return {.position = args.TryGet<Vector3>(0)}; }
};
using DoGuideBoosterEvent = Notice<EventID::DoGuideBooster>;
struct GuideButtonPosEvent {
    static constexpr EventID kId = EventID::OnGuideGetButtonPos;
    bool flag = false;
    int value = 0;
    static constexpr auto Fields() { return std::tuple(&GuideButtonPosEvent::flag, &GuideButtonPosEvent::value); }
};
struct UpgradeFactoryLvEvent {
    static constexpr EventID kId = EventID::OnUpgradeFactoryLv;
    int factory = 0;
    int level = 0;
    static constexpr auto Fields() {
        return std::tuple(&UpgradeFactoryLvEvent::factory, &UpgradeFactoryLvEvent::level);
    }
};
using UpgradeHeroLvEvent = GameValueEvent<EventID::OnUpgradeHeroLv>;        // player level
using UnlockGunFactoryEvent = GameValueEvent<EventID::OnUnlockGunFactory>;  // factory id
using ClearanceDaysEvent = GameValueEvent<EventID::OnClearanceDays>;        // day
// A task's reward reached, with the world position of its icon.
struct ReceiveRewardEvent {
    static constexpr EventID kId = EventID::OnReceiveReward;
    int task = 0;
    Vector3 iconPosition{0};
    static constexpr auto Fields() { return std::tuple(&ReceiveRewardEvent::task, &ReceiveRewardEvent::iconPosition); }
};
using TaskCompleteEvent = GameValueEvent<EventID::OnTaskComplete>;  // task id
using ClickResultStepEvent = Notice<EventID::OnClickResultStep>;
using ClickResultCardEvent = Notice<EventID::OnClickResultCard>;

using GameEvents =
    EventList<LanguageTableSwitchFinishEvent, GuideLineEvent, AddWordEvent, PropertyAddEvent, DoubleSpeedBeginEvent,
              DoubleSpeedEndEvent, DoubleIncomeBeginEvent, DoubleIncomeEndEvent, ResetCameraEvent, SceneLoadedEvent,
              RoleStateIdleEvent, RoleStateMoveEvent, RoleStateAttackEvent, RoleStateDiedEvent, RoleFindEnemyEvent,
              HurtEvent, RoleDiedEvent, RoleHpChangeEvent, RoleIsBossEvent, GoodsAddHpEvent, GoodsAddCoinEvent,
              PropCountEvent, PlayerExpEvent, LevelProgressEvent, StageProgressEvent, BossHpEvent, BlowEnemyHeadEvent,
              ShootBattleGameOverEvent, ClipNumEvent, GamingPanelOpenedEvent, ReloadClipEvent, ChangeWeaponEvent,
              ChooseWeaponEvent, ChooseWeaponFinishEvent, PurchaseItemFinishEvent, DataValueTableSwitchEvent,
              UnlockBasementEvent, CreateIdleRoleEvent, IdleRoleDiedEvent, IdleEnemyHurtEvent, IdleEnemyDeadEvent,
              GiveUpIdleBattleEvent, RegCrosshairEvent, UpdateBasementEvent, UpdateBasementPropEvent,
              IdleCreateFinishedEvent, IdlePanelOpenEvent, StartGuideCameraEvent, ChooseStartBattleTitleEvent,
              UpdateWeaponEvent, SuggestedBoosterEvent, DoGuideBoosterEvent, GuideButtonPosEvent, UpgradeFactoryLvEvent,
              UpgradeHeroLvEvent, UnlockGunFactoryEvent, ClearanceDaysEvent, ReceiveRewardEvent, TaskCompleteEvent,
              ClickResultStepEvent, ClickResultCardEvent>;
static_assert(GameEvents::kUnique);

}  // namespace Torvane::Game
