#include "game/world/battle/Presentation.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/world/fx/GameCamMgr.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game::Presentation {

std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name) {
    if (auto loaded = loader.LoadSync<Engine::Template>(name)) return loaded;
    throw std::runtime_error(Format("The battle lacks the template {0}", name));
}

Handle<SceneObject> MountGun(const Engine::Template& gun, Handle<SceneObject> hand) {
    const Handle<SceneObject> object = gun.Instantiate(hand);
    object->SetLocalPosition(Vector3(0));
    object->SetLocalEuler({90, 0, 0});
    return object;
}

void PlayEffect(Handle<Engine::ParticleSystem> effect) {
    if (!effect) return;
    effect->Object().SetActive(true);
    effect->Play();
}

void PlayEffect(Handle<SceneObject> effect) {
    if (effect) PlayEffect(effect->GetComponent<Engine::ParticleSystem>());
}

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
    if (rig && strength > 0) rig->ShakeExtraOnce(strength * kMagnitudePerDegree, kRoughness, seconds / 2);
}

}  // namespace Torvane::Game::Presentation
