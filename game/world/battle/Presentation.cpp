/*
 * Turns a battle's sounds and jolts into calls to the audio manager and the camera rig, with
 * sounds passed on by name.
 */
#include "game/world/battle/Presentation.h"

#include "engine/audio/AudioClip.h"
#include "game/world/fx/GameCamMgr.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game::Presentation {

void RestartSound(const std::shared_ptr<Engine::AudioClip>& sound) {
    if (sound) AudioMgr::S()->PlaySoundShoot(sound->GetName());
}

void OfferSound(const std::shared_ptr<Engine::AudioClip>& sound) {
    if (sound) AudioMgr::S()->PlaySoundSingleton(sound->GetName(), false);
}

void Jolt(float strength, float seconds) {
    constexpr float kRoughness = 24;
    constexpr float kMagnitudePerDegree = 2;
    const Handle<GameCamMgr> rig = GameCamMgr::Existing();
    // A jolt of 1.2 for 0.25 seconds becomes a magnitude of 2.4 and a time of 0.125.
    if (rig && strength > 0) rig->ShakeExtraOnce(strength * kMagnitudePerDegree, kRoughness, seconds / 2);
}

}  // namespace Torvane::Game::Presentation
