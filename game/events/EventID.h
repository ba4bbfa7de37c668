#pragma once

#include <optional>
#include <string_view>

namespace Torvane::Game {

// The game's events on the bus. What each carries is a type in Events.h. No code sends an id that has none there, and
// what hears one, the tutorial's triggers and commands, takes its Args as they come. Tutorial data names them, so
// neither a name nor a number may change.
enum class EventID {
    OnPanelClose = 0,  // [panel name]
    OnLanguageTableSwitchFinish = 1,
    OnTaskAdd = 2,
    ShowGuideLine = 3,
    AddWord = 4,
    UnLockPicBtn = 5,
    OnGuidePropertyComplete = 6,
    TaskStateChanged = 7,
    OnPropertyAdd = 8,
    OnApplicationFocusChange = 9,
    OnDoubleSpeedBegin = 10,
    OnDoubleSpeedEnd = 11,
    OnDoubleIncomeBegin = 12,
    OnDoubleIncomeEnd = 13,
    OnResetCamera = 14,
    OnSceneLoaded = 15,
    OnRoleStateIdle = 16,
    OnRoleStateMove = 17,
    OnRoleStateAttack = 18,
    OnRoleStateDied = 19,
    OnRoleActFindEnemy = 20,
    OnRoleActBehurt = 21,
    OnRoleActDied = 22,
    OnRoleHpChange = 23,
    OnRoleIsBoss = 24,
    OnGoodsAddHp = 25,
    OnGoodsAddCoin = 26,
    OnUIUpdatePropCount = 27,
    OnUIUpdatePlayerExp = 28,
    OnUIUpdateLevelProgress = 29,
    OnUIUpdateStageProgress = 30,
    OnUIUpdateBossHp = 31,
    OnUIUpdateBlowEnemyHead = 32,
    OnShootBattleGameOver = 33,
    OnUIUpdateClipNum = 34,
    OnOpenGamingPanelFinished = 35,
    OnReloadClip = 36,
    OnFpsChangeWeapon = 37,
    OnChooseWeapon = 38,
    OnChooseWeaponFinish = 39,
    OnPurchaseItem = 40,
    OnPurchaseItemFinish = 41,
    OnDataValueTableSwitchFinish = 42,
    OnUnlcokBasement = 43,
    OnCreateIdleRole = 44,
    OnIdleRoleDied = 45,
    OnIdleEnemyBehurt = 46,
    OnIdleEnemyDead = 47,
    OnGiveUpIdleBattle = 48,
    OnRegCrosshair = 49,
    OnUpdateBasement = 50,
    OnUpdateBasementProp = 51,
    OnIdleCreateFinished = 52,
    OnIdlePanelOpen = 53,
    OnStartGuideCamera = 54,
    OnChooseStartBattleTitle = 55,
    OnUpdateWeapon = 56,
    OnSuggestedBooster = 57,
    DoGuideBooster = 58,
    OnClickBoosterSuccess = 59,
    OnLevelEnd = 60,
    OnClearSuccess = 61,
    OnGuideLevelEnd = 62,
    OnFindBooster = 63,
    UpdateExpGuide = 64,
    OnLevelBegin = 65,
    OnGuideGetButtonPosOver = 66,
    OnGuideGetButtonPos = 67,
    OnUpgradeFactoryLv = 68,
    OnUpgradeHeroLv = 69,
    OnUnlockGunFactory = 70,
    OnClearanceDays = 71,
    OnReceiveReward = 72,
    OnTaskComplete = 73,
    OnResultFallSettlement = 74,
    OnResultFallConfirm = 75,
    OnClickResultStep = 76,
    OnClickResultCard = 77,
};

// The ends of the range, for what lists every id by name. A new id goes at the end, and moves kLastEventID to it.
inline constexpr EventID kFirstEventID = EventID::OnPanelClose;
inline constexpr EventID kLastEventID = EventID::OnClickResultCard;

std::string_view EnumeratorName(EventID id);
std::optional<EventID> FindEventID(std::string_view name);

}  // namespace Torvane::Game
