#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class AudioClip;
}

namespace Torvane::Game {

// Plays a sound each time its object is shown, so that a clip can time one with an `active` track.
class SoundCue final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SoundCue>& fields);

private:
    void OnEnable() override;

    std::shared_ptr<Engine::AudioClip> m_Sound;
};

}  // namespace Torvane::Game
