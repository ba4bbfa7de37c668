#include "pellam/tables/Register.h"

namespace Pellam {

// The tables' labels are the UI's, and are registered there.
void RegisterTables() {}

}  // namespace Pellam
