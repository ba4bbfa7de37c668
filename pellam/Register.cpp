#include "pellam/Register.h"

#include "platform/Register.h"

namespace Pellam {

void RegisterPellam() {
    // Each folder comes after those it builds on.
    Platform::RegisterPlatform();
}

}  // namespace Pellam
