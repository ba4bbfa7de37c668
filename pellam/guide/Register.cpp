/*
 * Registers the guide's three component types with the engine in one call.
 */
#include "pellam/guide/Register.h"

#include "pellam/guide/GuidePanels.h"

namespace Pellam {

void RegisterGuide() { Engine::RegisterComponents<HighlightMaskPanel, GuideHandPanel, GuideHighlightMask>(); }

}  // namespace Pellam
