/*
 * Loads the record before the automatic saves start; the shared dirty flag is made on first use.
 */
#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

const std::shared_ptr<DataDirtyRecorder>& PlayerInfoMgr::dataDirtyRecorder() {
    static const auto recorder = std::make_shared<DataDirtyRecorder>();
    return recorder;
}

}  // namespace Torvane::Game
