#pragma once

namespace Pellam {

void RegisterResources();

}  // namespace Pellam
