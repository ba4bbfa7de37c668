#include "engine/Register.h"

#include "engine/tween/Register.h"

namespace Engine {

void RegisterEngine() {
    // Each folder comes after those it builds on.
    RegisterTween();
}

}  // namespace Engine
