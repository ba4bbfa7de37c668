/*
 * Makes the components and settings assets of this module known to the engine, in one call.
 */
#include "pellam/resources/Register.h"

#include "engine/app/App.h"
#include "engine/scene/Settings.h"
#include "pellam/resources/MemoryMgr.h"
#include "pellam/resources/MeshUpdater.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/Sprites.h"
#include "pellam/resources/audio/AudioClipData.h"
#include "pellam/resources/audio/SoundButton.h"
#include "pellam/resources/pools/GameObjectPool.h"

namespace Pellam {

void RegisterResources() {
    Engine::RegisterComponents<AsyncSpriteRenderer, SoundButton, ButtonSoundCompo, PoolObjectComponent,
                               ObjectPoolObserver, MeshUpdater, MemoryMgr>();
    Engine::RegisterSettings<AudioClipData>();
    Engine::RegisterSettings<SpritesData>();
    Engine::RegisterSettings<ProjectPathConfig>();
    // The config is cached in static storage; dropping it here lets the asset go at shutdown
    // instead of at static destruction, when the engine may be gone.
    Engine::App::AtShutdown(&ProjectPathConfig::Reset);
}

}  // namespace Pellam
