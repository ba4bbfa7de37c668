#pragma once

namespace Platform {

// Registers the engine, and then the outside services' stand-ins.
void RegisterPlatform();

}  // namespace Platform
