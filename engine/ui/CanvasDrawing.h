#pragma once

#include <vector>

#include "engine/Math.h"

namespace Engine {

class DrawList;
struct View;

// Adds the canvases that the list's view shows. Graphics that don't overlap change places so that those with the
// same texture are neighbours, and a screen of sprites and text takes only a few draw calls.
void DrawCanvases(DrawList& list);
// Adds the rectangles, in whole pixels of the view, that the canvases it shows paint over with alpha 1 (see
// AddCoverSource).
void FindCanvasCovers(const View& view, std::vector<Rect>& covers);

}  // namespace Engine
