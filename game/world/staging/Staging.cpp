/*
 * Turns templates into placed scene objects, and switches particle effects and object pools on and
 * off. Nothing is kept here between calls. A template from LoadTemplate goes to Place or PutInHand
 * for a single copy, or to AddPool, which hands it to the shared pool manager under the name that
 * RemovePool takes later.
 */
#include "game/world/staging/Staging.h"

#include <stdexcept>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game::Staging {

std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name) {
    auto loaded = loader.LoadSync<Engine::Template>(name);
    // A failed load becomes an exception here, so callers can use the result without a null check.
    if (!loaded) throw std::runtime_error(Format("There is no template {0}", name));
    return loaded;
}

Handle<SceneObject> Place(const Engine::Template& original, Handle<SceneObject> parent, Vector3 position, Vector3 euler,
                          float scale) {
    const Handle<SceneObject> copy = original.Instantiate(parent);
    copy->SetLocalPosition(position);
    copy->SetLocalEuler(euler);
    copy->SetLocalScale(Vector3(scale));
    return copy;
}

Handle<SceneObject> PutInHand(const Engine::Template& gun, Handle<SceneObject> hand, float scale) {
    return Place(gun, hand, Vector3(0), {90, 0, 0}, scale);
}

std::vector<Vector3> PositionsOfChildren(const SceneObject& parent) {
    std::vector<Vector3> positions;
    // Only direct children are visited. A parent without children gives an empty list, for which
    // PickAny throws.
    for (const SceneObject* child : parent.Children()) positions.push_back(child->GetPosition());
    return positions;
}

void ShowEffect(Handle<Engine::ParticleSystem> effect) {
    if (!effect) return;
    // HideEffect leaves the object inactive, so it is activated again before the system plays.
    effect->Object().SetActive(true);
    effect->Play();
}

void ShowEffect(Handle<SceneObject> effect) {
    if (effect) ShowEffect(effect->GetComponent<Engine::ParticleSystem>());
}

void HideEffect(Handle<Engine::ParticleSystem> effect) {
    if (effect) effect->Object().SetActive(false);
}

void AddPool(const std::string& name, std::shared_ptr<Engine::Template> original, int made) {
    constexpr int kUnbounded = -1;
    GameObjectPoolMgr::S()->AddPool(name, std::move(original), kUnbounded, made, PoolGrowth::Growing);
}

void RemovePool(std::string_view name) {
    // Existing may give null, and then there is nothing to remove. AddPool goes through S()
    // instead, since it needs a manager.
    if (const auto pools = GameObjectPoolMgr::Existing()) pools->RemovePool(name, false);
}

}  // namespace Torvane::Game::Staging
