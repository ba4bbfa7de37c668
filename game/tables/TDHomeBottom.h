#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One tab of the home screen's bottom bar, keyed by the name of its Define::HomeBottom value.
class TDHomeBottom : public Pellam::TTableRow<TDHomeBottom> {
public:
    static constexpr Pellam::TableSpec kTable{
        .rowName = "TDHomeBottom", .fileName = "HomeBottom", .requiredColumn = "ID"};
    static Pellam::TableColumns Columns();

    const std::string& key() const { return m_ID; }
    const std::string& iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // A closed tab shows a lock.
    bool isOpen() const { return m_IsOpen; }
    bool isShow() const { return m_IsShow; }

private:
    std::string m_ID;
    std::string m_Name;
    bool m_IsOpen = false;
    bool m_IsShow = false;
};

class TDHomeBottomTable : public Pellam::TTable<TDHomeBottom> {};

}  // namespace Torvane::Game
