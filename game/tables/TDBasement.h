#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One factory of the base. Ids are dense from 0.
class TDBasement : public Pellam::TTableRow<TDBasement> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDBasement", .fileName = "Basement"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    int maxLv() const { return m_MaxLv; }
    // The items that it starts with.
    int weaponId() const { return m_WeaponId; }
    int accessoriesId() const { return m_AccessoriesId; }
    int clothesId() const { return m_ClothesId; }
    // Big integers in decimal.
    const std::string& upgradePrice() const { return m_UpgradePrice; }
    const std::string& unlockPrice() const { return m_UnlockPrice; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_MaxLv = 0;
    int m_WeaponId = 0;
    int m_AccessoriesId = 0;
    int m_ClothesId = 0;
    std::string m_UpgradePrice;
    std::string m_UnlockPrice;
};

class TDBasementTable : public Pellam::TTable<TDBasement> {};

}  // namespace Torvane::Game
