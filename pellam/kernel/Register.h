#pragma once

namespace Pellam {

void RegisterKernel();

}  // namespace Pellam
