#pragma once

namespace Torvane::Game {

// Registers the camera rig, the effects and the small animations.
void RegisterFx();

}  // namespace Torvane::Game
