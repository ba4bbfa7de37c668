#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// The combat values of a weapon item before its star and level are applied. Play reads them through WeaponData.
class TDPlayerWeapon : public Pellam::TTableRow<TDPlayerWeapon> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPlayerWeapon", .fileName = "PlayerWeapon"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // A note for designers: the hit rule that counts is on the weapon's template.
    const std::string& type() const { return m_Type; }
    int maxLv() const { return m_MaxLv; }
    // The length of a shot's ray.
    int distance() const { return m_Distance; }
    // The spread of pellets, or the radius of a blast.
    float range() const { return m_Range; }
    // Pellets in a shot.
    int ballistic() const { return m_Ballistic; }
    int clipNum() const { return m_ClipNum; }
    // Steps in a reload, and the seconds of one step.
    int relodNum() const { return m_RelodNum; }
    float reloadTime() const { return m_ReloadTime; }
    float atk() const { return m_Atk; }
    // Attack gained with each level.
    float atkAdd() const { return m_AtkAdd; }
    // Seconds between shots.
    float iAS() const { return m_IAS; }
    float atkDis() const { return m_AtkDis; }
    float critRate() const { return m_CritRate; }
    float headShotDAM() const { return m_HeadShotDAM; }
    // Seconds that a factory takes over a soldier, and that the soldier then lasts.
    float buildTime() const { return m_BuildTime; }
    float deadTime() const { return m_DeadTime; }

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Type;
    int m_MaxLv = 0;
    int m_Distance = 0;
    float m_Range = 0;
    int m_Ballistic = 0;
    int m_ClipNum = 0;
    int m_RelodNum = 0;
    float m_ReloadTime = 0;
    float m_Atk = 0;
    float m_AtkAdd = 0;
    float m_IAS = 0;
    float m_AtkDis = 0;
    float m_CritRate = 0;
    float m_HeadShotDAM = 0;
    float m_BuildTime = 0;
    float m_DeadTime = 0;
};

class TDPlayerWeaponTable : public Pellam::TTable<TDPlayerWeapon> {};

}  // namespace Torvane::Game
