#include "pellam/resources/Register.h"

#include "engine/assets/Settings.h"
#include "pellam/resources/Sprites.h"
#include "pellam/resources/audio/AudioClipData.h"
#include "pellam/resources/audio/SoundButton.h"
#include "pellam/resources/pools/GameObjectPool.h"

namespace Pellam {

void RegisterResources() {
    Engine::RegisterComponents<AsyncSpriteRenderer, SoundButton, ButtonSoundCompo, PoolObjectComponent,
                               ObjectPoolObserver>();
    Engine::RegisterSettings<AudioClipData>();
    Engine::RegisterSettings<SpritesData>();
}

}  // namespace Pellam
