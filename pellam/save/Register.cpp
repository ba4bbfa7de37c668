#include "pellam/save/Register.h"

#include "engine/app/App.h"
#include "engine/assets/Settings.h"
#include "pellam/save/AppConfig.h"
#include "pellam/save/ColorConfig.h"
#include "pellam/save/ProjectPathConfig.h"

namespace Pellam {

void RegisterSave() {
    Engine::RegisterSettings<AppConfig>();
    Engine::RegisterSettings<ProjectPathConfig>();
    Engine::RegisterSettings<ColorConfig>();
    Engine::RegisterSettings<CustomColorConfig>();
    Engine::App::AtShutdown(&ProjectPathConfig::Reset);
}

}  // namespace Pellam
