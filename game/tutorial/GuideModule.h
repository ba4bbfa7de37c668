#pragma once

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"

namespace Torvane::Game {

// The game's side of the framework's guide engine.
class GuideModule final : public AbstractModule {};

}  // namespace Torvane::Game
