#pragma once

#include "game/Common.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

// The step tutorial. A preference for each step counts the taps that it has had.
class TestGuideMgr final : public TSingleton<TestGuideMgr> {
public:
    // Offers again the steps of any sequence that the last run left unfinished.
    void Init();
};

}  // namespace Torvane::Game
