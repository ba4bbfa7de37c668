#include "platform/Register.h"

#include "engine/Register.h"

namespace Platform {

void RegisterPlatform() {
    // Each folder comes after those it builds on.
    Engine::RegisterEngine();
}

}  // namespace Platform
