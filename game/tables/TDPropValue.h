#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// What an item does to a weapon's values at one star. The key is the item's id plus the star.
class TDPropValue : public Pellam::TTableRow<TDPropValue> {
public:
    // A cell at or below this leaves its value alone. A blank cell reads as 0, which counts.
    static constexpr float kUnset = -9998;
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPropValue", .fileName = "PropValue"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    int maxLv() const { return m_MaxLv; }
    float atk() const { return m_Atk; }
    float atkAdd() const { return m_AtkAdd; }
    float iAS() const { return m_IAS; }
    float critRate() const { return m_CritRate; }
    int star() const { return m_Star; }
    int clipNum() const { return m_ClipNum; }
    int relodNum() const { return m_RelodNum; }
    float reloadTime() const { return m_ReloadTime; }
    float atkDis() const { return m_AtkDis; }
    float headShotDAM() const { return m_HeadShotDAM; }
    float buildTime() const { return m_BuildTime; }
    float deadTime() const { return m_DeadTime; }
    int buffID() const { return m_BuffID; }
    float buffValue() const { return m_BuffValue; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_MaxLv = 0;
    float m_Atk = 0;
    float m_AtkAdd = 0;
    float m_IAS = 0;
    float m_CritRate = 0;
    int m_Star = 0;
    int m_ClipNum = 0;
    int m_RelodNum = 0;
    float m_ReloadTime = 0;
    float m_AtkDis = 0;
    float m_HeadShotDAM = 0;
    float m_BuildTime = 0;
    float m_DeadTime = 0;
    int m_BuffID = 0;
    float m_BuffValue = 0;
};

class TDPropValueTable : public Pellam::TTable<TDPropValue> {};

}  // namespace Torvane::Game
