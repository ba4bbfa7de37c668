#pragma once

namespace Pellam {

// Registers everything beneath the framework, and then the framework's own classes.
void RegisterPellam();

}  // namespace Pellam
