#pragma once

namespace Torvane {

// Makes the reserve library's classes known, after RegisterGame: the panels of the generic ad model and its network,
// and those of the guide engine and of the game's guide commands.
// The packer and the tests call it; the game doesn't link the library.
void RegisterReserve();

}  // namespace Torvane
