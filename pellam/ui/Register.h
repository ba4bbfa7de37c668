#pragma once

namespace Pellam {

void RegisterUI();

}  // namespace Pellam
