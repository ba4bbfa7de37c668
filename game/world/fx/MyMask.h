#pragma once

#include "engine/ui/Modifiers.h"
#include "game/Common.h"

namespace Torvane::Game {

// A mask that also clips the particles below it, by giving their shared material its rectangle when it starts. The
// material's shader must take "_MinX", "_MinY", "_MaxX" and "_MaxY".
class MyMask final : public Engine::ClipMask {
    void OnStart() override;
};

}  // namespace Torvane::Game
