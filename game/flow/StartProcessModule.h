#pragma once

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractStartProcess.h"

namespace Torvane::Game {

// The steps of starting up: the environment, the tables, the modules and the login. Where the tables can't carry a
// game, it ends the application before the player's record has been touched.
class StartProcessModule final : public AbstractStartProcess {
private:
    void InitExechuteContainer() override;
};

}  // namespace Torvane::Game
