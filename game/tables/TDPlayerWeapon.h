#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// The columns of a weapon's combat values, which its star, level and equipment go on to change.
#define TORVANE_WEAPON_VALUE_COLUMNS(COLUMN)                     \
    COLUMN(int, clipNum, ClipNum)                                \
    /* Steps in a reload, and the seconds of one step. */        \
    COLUMN(int, relodNum, RelodNum)                              \
    COLUMN(float, reloadTime, ReloadTime)                        \
    COLUMN(float, atk, Atk)                                      \
    /* Attack gained with each level. */                         \
    COLUMN(float, atkAdd, AtkAdd)                                \
    /* Seconds between shots. */                                 \
    COLUMN(float, iAS, IAS)                                      \
    COLUMN(float, atkDis, AtkDis)                                \
    COLUMN(float, critRate, CritRate)                            \
    COLUMN(float, headShotDAM, HeadShotDAM)                      \
    /* Seconds that a factory takes over a soldier, and that the \
       soldier then lasts. */                                    \
    COLUMN(float, buildTime, BuildTime)                          \
    COLUMN(float, deadTime, DeadTime)

// A weapon's combat values: the weapon table's, and those of a WeaponData that has applied an item's star and level to
// them. The holder that changes them derives from this.
class WeaponValues {
public:
    PELLAM_COLUMN_ACCESSORS(TORVANE_WEAPON_VALUE_COLUMNS)

protected:
    PELLAM_COLUMN_MEMBERS(TORVANE_WEAPON_VALUE_COLUMNS)
};

#define TORVANE_PLAYER_WEAPON_COLUMNS(COLUMN)                                         \
    COLUMN(int, iD, ID)                                                               \
    COLUMN(std::string, name, Name)                                                   \
    /* A note for designers: the hit rule that counts is on the weapon's template. */ \
    COLUMN(std::string, type, Type)                                                   \
    COLUMN(int, maxLv, MaxLv)                                                         \
    /* The length of a shot's ray. */                                                 \
    COLUMN(int, distance, Distance)                                                   \
    /* The spread of pellets, or the radius of a blast. */                            \
    COLUMN(float, range, Range)                                                       \
    /* Pellets in a shot. */                                                          \
    COLUMN(int, ballistic, Ballistic)

// The values of a weapon item before its star and level are applied. Play reads them through WeaponData.
class TDPlayerWeapon : public Pellam::TTableRow<TDPlayerWeapon>, public WeaponValues {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPlayerWeapon", .fileName = "PlayerWeapon"};
    static Pellam::TableColumns Columns() {
        return {PELLAM_COLUMN_ENTRIES(TORVANE_PLAYER_WEAPON_COLUMNS)
                    PELLAM_COLUMN_ENTRIES(TORVANE_WEAPON_VALUE_COLUMNS)};
    }
    PELLAM_COLUMN_ACCESSORS(TORVANE_PLAYER_WEAPON_COLUMNS)

    int key() const { return m_ID; }

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_PLAYER_WEAPON_COLUMNS)
};

class TDPlayerWeaponTable : public Pellam::TTable<TDPlayerWeapon> {};

}  // namespace Torvane::Game
