#pragma once

namespace Pellam {

void RegisterSave();

}  // namespace Pellam
