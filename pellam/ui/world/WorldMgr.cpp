/*
 * Gives the rest of the game one place to reach the scene's camera and scenery.
 */
#include "pellam/ui/world/WorldMgr.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

void WorldRoot::Describe(Engine::Fields<WorldRoot>& fields) {
    fields.Optional("m_WorldCamera", &WorldRoot::m_WorldCamera);
    fields.Optional("m_EnvironmentRoot", &WorldRoot::m_EnvironmentRoot);
}

void WorldMgr::Describe(Engine::Fields<WorldMgr>& fields) { fields.Optional("m_WorldRoot", &WorldMgr::m_WorldRoot); }

void WorldMgr::OnSingletonInit() {
    // A root already set through the fields wins over the search. When both fail, worldRoot()
    // stays null after the log entry.
    if (!m_WorldRoot) m_WorldRoot = Engine::Scenes::FindComponent<WorldRoot>();
    if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

}  // namespace Pellam
