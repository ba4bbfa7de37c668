#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}  // namespace Engine

// How the battle's actors make themselves felt: by sounds, and by jolts of the view.
namespace Torvane::Game::Presentation {

// A sound has one channel, so a crowd is no louder than one of its members: a new play either starts the sound
// again or is dropped. These ignore null.
void RestartSound(const std::shared_ptr<Engine::AudioClip>& sound);
void OfferSound(const std::shared_ptr<Engine::AudioClip>& sound);

// Shakes the camera, but not the aim. A strength of 1 is about a degree.
void Jolt(float strength, float seconds);

}  // namespace Torvane::Game::Presentation
