#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
class Template;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

// How the battle's actors bring things on stage: models, effects, sounds and jolts of the view.
namespace Torvane::Game::Presentation {

// Throws std::runtime_error when there is no such template.
std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name);
// Copies a gun into a hand, with its barrel down the hand's y axis.
Handle<SceneObject> MountGun(const Engine::Template& gun, Handle<SceneObject> hand);

// Activates the effect's object and plays it with its children. These ignore null.
void PlayEffect(Handle<Engine::ParticleSystem> effect);
void PlayEffect(Handle<SceneObject> effect);

// A sound has one channel, so a crowd is no louder than one of its members: a new play either starts the sound
// again or is dropped. These ignore null.
void RestartSound(const std::shared_ptr<Engine::AudioClip>& sound);
void OfferSound(const std::shared_ptr<Engine::AudioClip>& sound);

// Shakes the camera, but not the aim. A strength of 1 is about a degree.
void Jolt(float strength, float seconds);

}  // namespace Torvane::Game::Presentation
