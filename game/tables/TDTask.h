#pragma once

#include "game/enums/Define.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_TASK_COLUMNS(COLUMN)                   \
    COLUMN(int, iD, ID)                                \
    COLUMN(Define::TaskType, type, Type)               \
    COLUMN(std::string, target, Target)                \
    COLUMN(std::string, tips, Tips)                    \
    COLUMN(Define::RewardType, rewardType, RewardType) \
    COLUMN(int, value, Value)

// One task. The player does them in the order of their ids, which are dense from 0.
class TDTask : public Pellam::TTableRow<TDTask> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDTask", .fileName = "Task"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_TASK_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_TASK_COLUMNS)

    // The numbers of `target`: a factory and its level, a player level, a factory, or a day.
    const std::vector<int>& taskTargetLst() const { return m_TaskTargetLst; }

    // Throws when `target` isn't a list of integers.
    void Reset();

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_TASK_COLUMNS)
    std::vector<int> m_TaskTargetLst;
};

class TDTaskTable : public Pellam::TTable<TDTask> {};

}  // namespace Torvane::Game
