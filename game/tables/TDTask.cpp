/*
 * Fills the list behind taskTargetLst() by parsing the raw target text.
 */
#include "game/tables/TDTask.h"

#include "game/tables/CellFields.h"

namespace Torvane::Game {

void TDTask::Reset() { m_TaskTargetLst = CellFields(m_Target, sourceLine()).Ints(); }

}  // namespace Torvane::Game
