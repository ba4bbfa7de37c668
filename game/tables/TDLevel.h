#pragma once

#include "pellam/kernel/BigInteger.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_LEVEL_COLUMNS(COLUMN)                             \
    COLUMN(int, iD, ID)                                           \
    COLUMN(std::string, fallCnt, FallCnt)                         \
    COLUMN(std::string, fixedFall, FixedFall)                     \
    COLUMN(std::string, fallPool, FallPool)                       \
    /* Of the victory chest, 1 to 3. */                           \
    COLUMN(int, quality, Quality)                                 \
    COLUMN(std::string, weaponPool, WeaponPool)                   \
    COLUMN(std::string, weaponStar, WeaponStar)                   \
    /* Whether a dragon ends the day. */                          \
    COLUMN(bool, isBoss, IsBoss)                                  \
    /* Big integers in decimal. The idle battle uses them too. */ \
    COLUMN(std::string, shootBattleEnemyHp, ShootBattleEnemyHp)   \
    COLUMN(std::string, shootBattleBossHp, ShootBattleBossHp)

// One day of the campaign: what its battle pays and how tough its enemies are. Days are numbered from 1.
class TDLevel : public Pellam::TTableRow<TDLevel> {
public:
    struct FixedDropItem {
        int iD = 0;
        Pellam::BigInteger count;
        int star = 0;
    };
    struct FallCntItem {
        int iD = 0;  // The number of rewards, fixed ones included.
        int weight = 0;
    };
    struct FallPoolItem {
        static constexpr int kAnyWeapon = 9;  // As `iD`: draw from the weapon pool instead.
        static constexpr int kAsWritten = 0;  // As `calType`.
        static constexpr int kTimesBattleCoin = 1;

        int iD = 0;
        int calType = kAsWritten;
        Pellam::BigInteger count;
        int weight = 0;
    };
    struct WeaponPoolItem {
        int iD = 0;
        Pellam::BigInteger count;
        int weight = 0;
    };
    struct WeaponStarItem {
        int star = 0;
        int weight = 0;
    };

    static constexpr Pellam::TableSpec kTable{.rowName = "TDLevel", .fileName = "Level"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_LEVEL_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_LEVEL_COLUMNS)

    // The list columns, entry by entry in written order.
    const std::vector<FixedDropItem>& fixedFallDic() const { return m_FixedFallDic; }
    const std::vector<FallCntItem>& fallCntDic() const { return m_FallCntDic; }
    const std::vector<FallPoolItem>& fallPoolDic() const { return m_FallPoolDic; }
    const std::vector<WeaponPoolItem>& weaponPoolDic() const { return m_WeaponPoolDic; }
    const std::vector<WeaponStarItem>& weaponStarDic() const { return m_WeaponStarDic; }

    // The hit points of an ordinary enemy or of the boss. Throws when the cell isn't a number.
    Pellam::BigInteger GetHp(bool isBoss) const;

    // Splits the list columns. Throws at the first malformed entry.
    void Reset();

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_LEVEL_COLUMNS)

    std::vector<FixedDropItem> m_FixedFallDic;
    std::vector<FallCntItem> m_FallCntDic;
    std::vector<FallPoolItem> m_FallPoolDic;
    std::vector<WeaponPoolItem> m_WeaponPoolDic;
    std::vector<WeaponStarItem> m_WeaponStarDic;
};

class TDLevelTable : public Pellam::TTable<TDLevel> {};

}  // namespace Torvane::Game
