#pragma once

#include "game/core/TableFaults.h"

namespace Pack {

// Checks what the screens, the tutorial and the balance curves take for granted about the loaded tables, which must be
// free of fatal faults. docs/tables.md gives the reasons.
void CheckDesignRules(Torvane::Game::TableFaults& faults);

}  // namespace Pack
