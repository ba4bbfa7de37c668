#pragma once

#include <optional>
#include <string_view>

namespace Torvane::Game {

// The game's events on the bus, with their arguments: ints unless said otherwise, and none where nothing is said.
// Tutorial data names them, so neither a name nor a number may change.
enum class EventID {
    OnPanelClose = 0,  // [panel name]
    OnLanguageTableSwitchFinish = 1,
    OnTaskAdd = 2,
    ShowGuideLine = 3,  // [true, parameters] as a guide line starts, [false] as it ends
    AddWord = 4,        // [word]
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
    OnSceneLoaded = 15,  // Only the boot scene sends it.
    OnRoleStateIdle = 16,
    OnRoleStateMove = 17,
    OnRoleStateAttack = 18,  // [attacker entity, target entity]
    OnRoleStateDied = 19,
    OnRoleActFindEnemy = 20,
    OnRoleActBehurt = 21,  // [entity, BigInteger damage], then nothing, a bool head shot or the attacker entity
    OnRoleActDied = 22,    // [entity, is boss]
    OnRoleHpChange = 23,   // [entity, is boss]
    OnRoleIsBoss = 24,     // [entity, is boss]
    OnGoodsAddHp = 25,     // [hit points]
    OnGoodsAddCoin = 26,   // [BigInteger coins]
    OnUIUpdatePropCount = 27,
    OnUIUpdatePlayerExp = 28,
    OnUIUpdateLevelProgress = 29,
    OnUIUpdateStageProgress = 30,
    OnUIUpdateBossHp = 31,         // [BigInteger hit points, BigInteger maximum]
    OnUIUpdateBlowEnemyHead = 32,  // [is head shot]
    OnShootBattleGameOver = 33,
    OnUIUpdateClipNum = 34,  // [bullets left, clip size]
    OnOpenGamingPanelFinished = 35,
    OnReloadClip = 36,
    OnFpsChangeWeapon = 37,  // [item id]
    OnChooseWeapon = 38,     // [item id]
    OnChooseWeaponFinish = 39,
    OnPurchaseItem = 40,
    OnPurchaseItemFinish = 41,
    OnDataValueTableSwitchFinish = 42,
    OnUnlcokBasement = 43,   // [factory id] after an unlock, nothing after an upgrade
    OnCreateIdleRole = 44,   // [factory id]
    OnIdleRoleDied = 45,     // [slot]
    OnIdleEnemyBehurt = 46,  // [enemy number, BigInteger damage]
    OnIdleEnemyDead = 47,    // [enemy number, is boss]
    OnGiveUpIdleBattle = 48,
    OnRegCrosshair = 49,    // [crosshair]
    OnUpdateBasement = 50,  // [factory id]
    OnUpdateBasementProp = 51,
    OnIdleCreateFinished = 52,  // [the object where soldiers gather]
    OnIdlePanelOpen = 53,
    OnStartGuideCamera = 54,        // Any argument restores the camera instead.
    OnChooseStartBattleTitle = 55,  // [slot]
    OnUpdateWeapon = 56,            // [item id]
    OnSuggestedBooster = 57,        // [world position]
    DoGuideBooster = 58,
    OnClickBoosterSuccess = 59,
    OnLevelEnd = 60,
    OnClearSuccess = 61,
    OnGuideLevelEnd = 62,
    OnFindBooster = 63,
    UpdateExpGuide = 64,
    OnLevelBegin = 65,
    OnGuideGetButtonPosOver = 66,
    OnGuideGetButtonPos = 67,  // [bool, int]
    OnUpgradeFactoryLv = 68,   // [factory id, level]
    OnUpgradeHeroLv = 69,      // [player level]
    OnUnlockGunFactory = 70,   // [factory id]
    OnClearanceDays = 71,      // [day]
    OnReceiveReward = 72,      // [task id, Vector3 world position of the reward's icon]
    OnTaskComplete = 73,       // [task id]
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
