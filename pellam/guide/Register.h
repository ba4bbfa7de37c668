#pragma once

namespace Pellam {

void RegisterGuide();

}  // namespace Pellam
