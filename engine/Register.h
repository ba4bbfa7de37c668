#pragma once

namespace Engine {

// Registers the engine's classes, asset kinds and frame systems. Call it once, after making the Application.
void RegisterEngine();

}  // namespace Engine
