#pragma once

namespace Engine {

class DrawList;

// Adds the canvases that the list's view shows. Graphics that don't overlap change places so that those with the
// same texture are neighbours, and a screen of sprites and text takes only a few draw calls.
void DrawCanvases(DrawList& list);

}  // namespace Engine
