#pragma once

#include <array>
#include <string_view>

// The constants and enumerations that the record, the tables, the battles and the screens share.
namespace Torvane::Game::Define {

inline constexpr std::string_view FIRST_BONUS = "first_bonus";
inline constexpr std::string_view SOUND_DEFAULT_SOUND = "Click";
inline constexpr std::string_view START_GAME = "StartGaming";
inline constexpr std::string_view BUZZ_STATE = "Buzz_State";
inline constexpr std::string_view SHAKE_STATE = "Shake_State";
inline constexpr std::string_view EVT_SHARE = "ShareGameLink";
// The preference that remembers the date of the last daily reset.
inline constexpr std::string_view SIGN_DAY_KEY = "Gameplay_StartDate";

inline constexpr std::string_view AD_PLACEMENT_REWARD = "MainReward";
inline constexpr std::string_view AD_PLACEMENT_INTER = "MainInter";
inline constexpr std::string_view AD_PLACEMENT_LEVEL_MIXVIEW = "LevelMixView";
inline constexpr std::string_view AD_PLACEMENT_INFO_MIXVIEW = "InfoMixView";
inline constexpr std::string_view AD_PLACEMENT_FAIL_MIXVIEW = "FailMixView";
inline constexpr std::string_view AD_PLACEMENT_RED_MIXVIEW = "RedMixView";
inline constexpr std::string_view AD_PLACEMENT_FAKE_RED_MIXVIEW = "FakeRedMixView";
inline constexpr std::string_view AD_PLACEMENT_FAKE_LEVEL_MIXVIEW = "FakeLevelMixView";
inline constexpr std::string_view AD_PLACEMENT_ACT_MIXVIEW = "ActMixView";

// Insets of the UI on screens more than twice as tall as they are wide.
inline constexpr int LONG_SCREEN_OFFSET_TOP = 60;
inline constexpr int LONG_SCREEN_OFFSET_BOTTOM = 15;

inline constexpr float SAFETY_CASH_COUNT = 99.98f;
inline constexpr int SAFETY_CARD_COUNT = 999;
inline constexpr int BALLOON_STAGE_LVL = 5;
inline constexpr int INVALID_ID = -1;
// The turbo that a factory gains with a tap, and loses in a second.
inline constexpr float TRUBO_ONCE = 9;
// Stamina comes back by itself at one point in this many seconds, up to MAX_SAMINA.
inline constexpr int RECOVERY_SAMINA_TIME = 60;
inline constexpr int MAX_SAMINA = 30;
inline constexpr int MAX_WEAPON_LEVEL = 1000;
inline constexpr int MAX_STAR = 5;
// The longest absence that earns coins, in seconds.
inline constexpr int MAX_OFFLINE_TIME = 3600;
inline constexpr int STARTER_WEAPON_ID = 101010100;

// The first six are counters in the player's record; the first three are also the ids of their item rows. The next
// three are a factory's equipment slots, and Weapon is what the player takes into battle.
enum class PropType {
    Coin,
    Diamond,
    Stamina,
    ClipRoleWeapon,
    ClipRoleAccessories,
    ClipRoleClothes,
    RoleWeapon,
    RoleAccessories,
    RoleClothes,
    Weapon
};

constexpr bool IsCounter(PropType type) { return type >= PropType::Coin && type <= PropType::ClipRoleClothes; }
constexpr bool IsOwnedItem(PropType type) { return type >= PropType::RoleWeapon && type <= PropType::Weapon; }

enum class PropValueType {
    Atk,
    AtkAdd,
    IAS,
    CritRate,
    ClipNum,
    RelodNum,
    ReloadTime,
    AtkDis,
    HeadShotDAM,
    BuildTime,
    DeadTime,
    MaxLv
};
enum class WeaponValueType { MaxLv, Atk, IAS, ClipNum, ReloadTime, Hp, BuildTime };
enum class TaskType { UpgradeFactoryLv = 1, UpgradeHeroLv, UnlockGunFactory, ClearanceDays };
enum class RewardType { FixedCoin, CusMonCoin, Diamond };
enum class PropQuality { Uncommon = 1, Rare, Epic };
enum class LevelResult { Victory = 1, Defeated };
// The hit rule of a player's weapon, and the style of a soldier's bullet.
enum class FpsWeaponType { Single, Range, Penetrate, Blast };
enum class RoleAnimState { None, Idle, Fire, Reload, Move, Attack, Hit, Death, Clothes, IdleEmpty, MoveEmpty, Weapon };
enum class WeaponAnimState { None, Fire, Reload };
enum class HomeBottom { Task, Skill, Idle, Warehouse, Shop };

// EnumNames lists an enumeration's values in order, each with its name. Templates write these enumerations by name,
// animators have a bool parameter for each state's name, and the tabs' table is keyed by name.
template <class E>
struct Named {
    std::string_view name;
    E value;
};

template <class E, class... Names>
constexpr auto NameInOrder(Names... names) {
    int value = 0;
    return std::array{Named<E>{names, static_cast<E>(value++)}...};
}

constexpr auto EnumNames(FpsWeaponType) { return NameInOrder<FpsWeaponType>("Single", "Range", "Penetrate", "Blast"); }
constexpr auto EnumNames(RoleAnimState) {
    return NameInOrder<RoleAnimState>("None", "Idle", "Fire", "Reload", "Move", "Attack", "Hit", "Death", "Clothes",
                                      "IdleEmpty", "MoveEmpty", "Weapon");
}
constexpr auto EnumNames(WeaponAnimState) { return NameInOrder<WeaponAnimState>("None", "Fire", "Reload"); }
constexpr auto EnumNames(HomeBottom) { return NameInOrder<HomeBottom>("Task", "Skill", "Idle", "Warehouse", "Shop"); }

template <class E>
constexpr std::string_view NameOf(E value) {
    return EnumNames(value).at(static_cast<std::size_t>(value)).name;
}

}  // namespace Torvane::Game::Define
