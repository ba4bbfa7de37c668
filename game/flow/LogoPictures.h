#pragma once

namespace Torvane::Game {

// Unpacks the pages of the logo page's atlases, which the first frame draws, without decoding any asset: for
// Engine::ApplicationOptions::prepareFirstFrame, so that the worker does it while the window opens.
void UnpackLogoPictures();

}  // namespace Torvane::Game
