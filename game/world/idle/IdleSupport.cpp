/*
 * Gathers the loading, placing and pooling of templates and the switching of effects into single
 * calls. LoadTemplate yields the template that Place, PutInHand and AddPool then copy. The copies
 * are made separately, so placing one leaves the template as it was.
 */
#include "game/world/idle/IdleSupport.h"

#include <stdexcept>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game::IdleSupport {

std::shared_ptr<Engine::Template> LoadTemplate(ResLoader& loader, std::string_view name) {
    auto loaded = loader.LoadSync<Engine::Template>(name);
    if (!loaded) throw std::runtime_error(Format("The idle base needs the template {0}", name));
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

void ShowEffect(Handle<Engine::ParticleSystem> effect) {
    // HideEffect may have switched the object off, so it is activated before the effect is played.
    effect->Object().SetActive(true);
    effect->Play();
}

void HideEffect(Handle<Engine::ParticleSystem> effect) { effect->Object().SetActive(false); }

void AddPool(const std::string& name, const Engine::Template& original, int made) {
    constexpr int kUnbounded = -1;
    const Handle<SceneObject> copy = original.Instantiate();
    // The copy serves the pool as its model and is not meant to be seen, so it is switched off
    // first.
    copy->SetActive(false);
    GameObjectPoolMgr::S()->AddPool(name, copy, kUnbounded, made, PoolGrowth::Growing);
}

void RemovePool(std::string_view name) {
    // Existing can give null, unlike what the other calls here expect of S, and then there is
    // nothing to remove.
    if (const auto pools = GameObjectPoolMgr::Existing()) pools->RemovePool(name, true);
}

}  // namespace Torvane::Game::IdleSupport
