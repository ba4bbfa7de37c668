#include "pellam/Register.h"

#include "pellam/kernel/Register.h"
#include "platform/Register.h"

namespace Pellam {

void RegisterPellam() {
    // Each folder comes after those it builds on.
    Platform::RegisterPlatform();
    RegisterKernel();
}

}  // namespace Pellam
