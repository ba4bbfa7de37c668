#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One kind of enemy of the shooting battle.
class TDEnemy : public Pellam::TTableRow<TDEnemy> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDEnemy", .fileName = "Enemy"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // A boss kind is a boss however it is spawned.
    bool isBoss() const { return m_IsBoss; }
    bool isMelee() const { return m_IsMelee; }
    // How near the player must be for it to attack.
    float atkDis() const { return m_AtkDis; }
    // Seconds from one attack to the next.
    float atkCd() const { return m_AtkCd; }
    // Seconds that a dragon waits before its first attack.
    float enterTime() const { return m_EnterTime; }
    // Seconds from the start of an attack to its hit.
    float atkAnimTime() const { return m_AtkAnimTime; }
    const std::string& model() const { return m_Model; }
    // The template that it throws, and the seconds of its flight.
    const std::string& effect() const { return m_Effect; }
    float effectTime() const { return m_EffectTime; }

private:
    int m_ID = 0;
    std::string m_Name;
    bool m_IsBoss = false;
    bool m_IsMelee = false;
    float m_AtkDis = 0;
    float m_AtkCd = 0;
    float m_EnterTime = 0;
    float m_AtkAnimTime = 0;
    std::string m_Model;
    std::string m_Effect;
    float m_EffectTime = 0;
};

class TDEnemyTable : public Pellam::TTable<TDEnemy> {
public:
    // In table order.
    static std::vector<RowPtr> GetCanGetNormalEnemy();
    static std::vector<RowPtr> GetCanGetBossEnemy();
};

}  // namespace Torvane::Game
