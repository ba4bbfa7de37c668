#pragma once

#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

// One reward of a battle.
struct FallInfo {
    int iD = 0;  // The item.
    int star = 1;
    Pellam::BigInteger count;
    bool haveProp = false;  // A weapon that was already owned, and so became clips.
};

}  // namespace Torvane::Game
