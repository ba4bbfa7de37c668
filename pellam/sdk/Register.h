#pragma once

namespace Pellam {

void RegisterSdk();

}  // namespace Pellam
