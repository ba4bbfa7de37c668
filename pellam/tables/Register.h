#pragma once

namespace Pellam {

void RegisterTables();

}  // namespace Pellam
