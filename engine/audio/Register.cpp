/*
 * Registers the audio source component and the clip loader, runs the mixer in the audio phase and
 * closes it at shutdown.
 */
#include "engine/audio/Register.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudio() {
    RegisterComponents<AudioSource>();
    RegisterAssetKind(AudioClip::kKind, [](std::string_view bytes, std::shared_ptr<const void> holder) {
        return std::make_shared<AudioClip>(bytes, std::move(holder));
    });
    App::AddSystem(Phase::Audio, &Mixer::Update);
    App::AtShutdown(&Mixer::Close);
}

}  // namespace Engine
