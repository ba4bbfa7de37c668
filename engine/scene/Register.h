#pragma once

namespace Engine {

// Registers templates, scenes, settings and texts, and the frame's hooks, routines and scene loads.
void RegisterScene();

}  // namespace Engine
