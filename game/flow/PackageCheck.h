#pragma once

#include <optional>
#include <string>

namespace Torvane::Game {

// What the game needs of its package beyond sound entries: every table that the start reads, and catalogues that can
// be read and whose bundles are all there. Nothing when it has them. It reads only the mounted package and logs
// nothing; Engine::ApplicationOptions::checkPackage takes it.
std::optional<std::string> FindPackageFault();

}  // namespace Torvane::Game
