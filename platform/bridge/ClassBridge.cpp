/*
 * Appends the activity's name to the app's identifier: "a.b" gives "a.b.GameActivity".
 */
#include "platform/bridge/ClassBridge.h"

#include "engine/app/App.h"

namespace Platform {

std::string GetAppActivityClass() { return std::string(Engine::App::GetIdentifier()) + ".GameActivity"; }

}  // namespace Platform
