#include "pellam/tables/Register.h"

#include "pellam/tables/TranslatedLabels.h"

namespace Pellam {

void RegisterTables() { Engine::RegisterComponents<AutoTranslation, TextCountChanger>(); }

}  // namespace Pellam
