#include "game/tables/TDTask.h"

#include "game/tables/CellFields.h"

namespace Torvane::Game {

Pellam::TableColumns TDTask::Columns() {
    return {{"ID", &TDTask::m_ID},
            {"Type", &TDTask::m_Type},
            {"Target", &TDTask::m_Target},
            {"Tips", &TDTask::m_Tips},
            {"RewardType", &TDTask::m_RewardType},
            {"Value", &TDTask::m_Value}};
}

void TDTask::Reset() { m_TaskTargetLst = CellFields(m_Target, sourceLine()).Ints(); }

}  // namespace Torvane::Game
