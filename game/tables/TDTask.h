#pragma once

#include "game/core/Define.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One task. The player does them in the order of their ids, which are dense from 0.
class TDTask : public Pellam::TTableRow<TDTask> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDTask", .fileName = "Task"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    Define::TaskType type() const { return static_cast<Define::TaskType>(m_Type); }
    const std::string& target() const { return m_Target; }
    const std::string& tips() const { return m_Tips; }
    Define::RewardType rewardType() const { return static_cast<Define::RewardType>(m_RewardType); }
    int value() const { return m_Value; }

    // The numbers of `target`: a factory and its level, a player level, a factory, or a day.
    const std::vector<int>& taskTargetLst() const { return m_TaskTargetLst; }

    // Throws when `target` isn't a list of integers.
    void Reset();

private:
    int m_ID = 0;
    int m_Type = 0;
    std::string m_Target;
    std::string m_Tips;
    int m_RewardType = 0;
    int m_Value = 0;
    std::vector<int> m_TaskTargetLst;
};

class TDTaskTable : public Pellam::TTable<TDTask> {};

}  // namespace Torvane::Game
