#pragma once

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"
#include "pellam/resources/ResHolder.h"

namespace Torvane::Game {

// Loads, at start-up, whatever has been queued in the holder that keeps resources for the whole run.
class CommonResModule final : public AbstractModule {
public:
    // The audio manager loads its own clips, so there are none to hold.
    void HolderCommondAudio() {}

private:
    void OnComAwake() override { ResHolder::S()->loader()->LoadSync(); }
};

}  // namespace Torvane::Game
