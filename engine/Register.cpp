#include "engine/Register.h"

namespace Engine {

void RegisterEngine() {
    // Each folder comes after those it builds on.
}

}  // namespace Engine
