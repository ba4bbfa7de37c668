#pragma once

#include "game/core/record/GameData.h"
#include "pellam/save/DataClassHandler.h"

namespace Torvane::Game {

// The keeper of the player's record: PlayerInfoMgr::data() is the record, from the start of gameplay on, and
// PlayerInfoMgr::Save() writes it if it has changed. Making one loads the record, which needs the tables, and turns
// on the automatic saves.
class PlayerInfoMgr final : public DataClassHandler<GameData> {
public:
    PlayerInfoMgr();

    // The one flag that every part of the record sets when it changes.
    static const std::shared_ptr<DataDirtyRecorder>& dataDirtyRecorder();
};

}  // namespace Torvane::Game
