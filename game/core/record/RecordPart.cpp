#include "game/core/record/RecordPart.h"

#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

RecordPart::RecordPart() { SetDirtyRecorder(PlayerInfoMgr::dataDirtyRecorder()); }

}  // namespace Torvane::Game
