#include "pellam/save/Register.h"

#include "engine/scene/Settings.h"
#include "pellam/save/AppConfig.h"
#include "pellam/save/ColorConfig.h"

namespace Pellam {

void RegisterSave() {
    Engine::RegisterSettings<AppConfig>();
    Engine::RegisterSettings<ColorConfig>();
    Engine::RegisterSettings<CustomColorConfig>();
}

}  // namespace Pellam
