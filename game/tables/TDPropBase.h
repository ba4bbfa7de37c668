#pragma once

#include "game/enums/Define.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_PROP_BASE_COLUMNS(COLUMN)                                                                          \
    COLUMN(int, iD, ID)                                                                                            \
    COLUMN(Define::PropType, type, Type)                                                                           \
    COLUMN(Define::PropQuality, quality, Quality)                                                                  \
    COLUMN(std::string, name, Name)                                                                                \
    /* The item's kind in words; for a factory's weapon, what its soldier is called. */                            \
    COLUMN(std::string, typeName, TypeName)                                                                        \
    /* Whether there is one in each hand. */                                                                       \
    COLUMN(bool, isDouble, IsDouble)                                                                               \
    /* A big integer in decimal. */                                                                                \
    COLUMN(std::string, upgradePrice, UpgradePrice)                                                                \
    /* The clips that a duplicate from the store turns into. */                                                    \
    COLUMN(Define::PropType, clipType, ClipType)                                                                   \
    COLUMN(std::string, tips, Tips)                                                                                \
    /* Sprite names: the icon, its white silhouette and the soldier's portrait. */                                 \
    COLUMN(std::string, res, Res)                                                                                  \
    COLUMN(std::string, whiteRes, WhiteRes)                                                                        \
    COLUMN(std::string, roleRes, RoleRes)                                                                          \
    /* The worker's template. With "_clothes", "_battle" or "_fps" appended it names the soldier's other forms. */ \
    COLUMN(std::string, roleModel, RoleModel)                                                                      \
    COLUMN(std::string, bulletModel, BulletModel)                                                                  \
    COLUMN(std::string, model, Model)                                                                              \
    /* Animation controllers of the arms and of the gun; a left-hand gun appends "_L". */                          \
    COLUMN(std::string, animatorPlayer, AnimatorPlayer)                                                            \
    COLUMN(std::string, animatorProp, AnimatorProp)                                                                \
    COLUMN(std::string, audio, Audio)                                                                              \
    /* The arms' clip that carries the shot, and the moment of the shot within it. */                              \
    COLUMN(std::string, atkAnimName, AtkAnimName)                                                                  \
    COLUMN(float, atkEventTime, AtkEventTime)                                                                      \
    /* Lengths of animations at normal speed, in seconds. */                                                       \
    COLUMN(float, animIAS, AnimIAS)                                                                                \
    COLUMN(float, animReloadTime, AnimReloadTime)                                                                  \
    COLUMN(float, animClothesTime, AnimClothesTime)                                                                \
    COLUMN(float, animWeaponTime, AnimWeaponTime)                                                                  \
    /* Where the model stands in the preview. */                                                                   \
    COLUMN(float, offsetX, OffsetX)                                                                                \
    COLUMN(float, offsetY, OffsetY)                                                                                \
    /* In the store's draw. */                                                                                     \
    COLUMN(int, weight, Weight)

// One thing that the player can have: a currency, a battle weapon, or a piece of a factory's equipment.
class TDPropBase : public Pellam::TTableRow<TDPropBase> {
public:
    static constexpr int kIdsPerFactory = 1'000'000;
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPropBase", .fileName = "PropBase"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_PROP_BASE_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_PROP_BASE_COLUMNS)

    // The factory that the item belongs to, which its id encodes. For other items no factory has this id.
    int factoryId() const { return m_ID / kIdsPerFactory - 1; }

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_PROP_BASE_COLUMNS)
};

// Every look-up gives rows in table order.
class TDPropBaseTable : public Pellam::TTable<TDPropBase> {
public:
    static std::vector<RowPtr> GetPropByType(Define::PropType type);
    // The item's row if it is of that type; null for an item of another type or an unknown id. Never logs.
    static RowPtr FindOfType(int id, Define::PropType type);
    // Any soldier may use any item of a type, so the weapon narrows nothing.
    static std::vector<RowPtr> GetAllPropByIdAndType(int weaponId, Define::PropType type);
    // The items in the same block of ids as the weapon.
    static std::vector<RowPtr> GetAllPropByRoleId(int weaponId);
};

}  // namespace Torvane::Game
