#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class ParticleSystem;
class Template;
}  // namespace Engine
namespace Pellam {
class ResLoader;
}

// Small steps that the parts of the idle base have in common.
namespace Torvane::Game::IdleSupport {

inline constexpr float kHeldGunScale = 0.9f;

// Throws std::runtime_error when there is no such template.
std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name);
// A copy of the template under `parent`, at exactly that local placement.
Handle<SceneObject> Place(const Engine::Template& original, Handle<SceneObject> parent, Vector3 position = Vector3(0),
                          Vector3 euler = Vector3(0), float scale = 1);
Handle<SceneObject> PutInHand(const Engine::Template& gun, Handle<SceneObject> hand, float scale = kHeldGunScale);

// Activates the effect's object and plays it with its children.
void ShowEffect(Handle<Engine::ParticleSystem> effect);
void HideEffect(Handle<Engine::ParticleSystem> effect);

// A pool that grows as needed and keeps all that it is given back.
void AddPool(const std::string& name, const Engine::Template& original, int made);
// Safe while the application quits.
void RemovePool(std::string_view name);

}  // namespace Torvane::Game::IdleSupport
