#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "pellam/kernel/RandomHelper.h"

namespace Engine {
class ParticleSystem;
class Template;
}  // namespace Engine
namespace Pellam {
class ResLoader;
}

// How the idle base and the shooting battle bring things on stage: models, places, effects and pools.
namespace Torvane::Game::Staging {

// The sizes of the guns in a soldier's hands.
inline constexpr float kHeldGunScale = 0.9f;
inline constexpr float kLeftGunScale = 0.85f;

// Throws std::runtime_error when there is no such template.
std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name);
// A copy of the template under `parent`, at exactly that local placement.
Handle<SceneObject> Place(const Engine::Template& original, Handle<SceneObject> parent, Vector3 position = Vector3(0),
                          Vector3 euler = Vector3(0), float scale = 1);
// Copies a gun into a hand, with its barrel down the hand's y axis.
Handle<SceneObject> PutInHand(const Engine::Template& gun, Handle<SceneObject> hand, float scale = kHeldGunScale);

std::vector<Vector3> PositionsOfChildren(const SceneObject& parent);
// By one roll of RandomHelper. Throws std::out_of_range for an empty list.
template <class T>
const T& PickAny(const std::vector<T>& values) {
    return values.at(RandomHelper::Range(0, static_cast<int>(values.size())));
}

// Activates the effect's object and plays it with its children. These ignore null.
void ShowEffect(Handle<Engine::ParticleSystem> effect);
void ShowEffect(Handle<SceneObject> effect);
void HideEffect(Handle<Engine::ParticleSystem> effect);

// A pool that grows as needed and keeps all that it is given back.
void AddPool(const std::string& name, std::shared_ptr<Engine::Template> original, int made);
// Safe while the application quits.
void RemovePool(std::string_view name);

}  // namespace Torvane::Game::Staging
