/*
 * Joins each part to the shared dirty flag through a static function, which works even while
 * PlayerInfoMgr is still loading.
 */
#include "game/core/record/RecordPart.h"

#include "game/core/record/PlayerInfoMgr.h"
#include "pellam/kernel/Log.h"

namespace Torvane::Game {

void WarnMisfit(int id, std::string_view place, std::string_view outcome) {
    Log::w("The save holds {0} as {1}, where it doesn't fit; {2}", id, place, outcome);
}

RecordPart::RecordPart() { SetDirtyRecorder(PlayerInfoMgr::dataDirtyRecorder()); }

}  // namespace Torvane::Game
