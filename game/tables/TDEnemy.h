#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_ENEMY_COLUMNS(COLUMN)                                 \
    COLUMN(int, iD, ID)                                               \
    COLUMN(std::string, name, Name)                                   \
    /* A boss kind is a boss however it is spawned. */                \
    COLUMN(bool, isBoss, IsBoss)                                      \
    COLUMN(bool, isMelee, IsMelee)                                    \
    /* How near the player must be for it to attack. */               \
    COLUMN(float, atkDis, AtkDis)                                     \
    /* Seconds from one attack to the next. */                        \
    COLUMN(float, atkCd, AtkCd)                                       \
    /* Seconds that a dragon waits before its first attack. */        \
    COLUMN(float, enterTime, EnterTime)                               \
    /* Seconds from the start of an attack to its hit. */             \
    COLUMN(float, atkAnimTime, AtkAnimTime)                           \
    COLUMN(std::string, model, Model)                                 \
    /* The template that it throws, and the seconds of its flight. */ \
    COLUMN(std::string, effect, Effect)                               \
    COLUMN(float, effectTime, EffectTime)

// One kind of enemy of the shooting battle.
class TDEnemy : public Pellam::TTableRow<TDEnemy> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDEnemy", .fileName = "Enemy"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_ENEMY_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_ENEMY_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_ENEMY_COLUMNS)
};

class TDEnemyTable : public Pellam::TTable<TDEnemy> {
public:
    // In table order.
    static std::vector<RowPtr> GetCanGetNormalEnemy();
    static std::vector<RowPtr> GetCanGetBossEnemy();
};

}  // namespace Torvane::Game
