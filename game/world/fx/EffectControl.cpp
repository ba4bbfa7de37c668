/*
 * Keeps one inactive original of each effect by name, under a root far from the scene, and plays
 * copies of it taken from EffectPool. Load fills the cache, creating the loader and the root on
 * first use; PlayPosEffect looks an original up through GetEffect, spawns a copy and lists its
 * controller.
 */
#include "game/world/fx/EffectControl.h"

#include "engine/render/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/world/fx/ParticleCtrller.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {

namespace EffectPool = Engine::EffectPool;

void EffectControl::InitEffectControl() {
    constexpr float kOutOfSight = 5000;
    Log::i("InitEffectControl.");
    m_Loader = ResLoader::Allocate("EffectMgr");
    m_EffRoot = SceneObject::Create("GameEffectRoot");
    m_EffRoot->SetPosition(Vector3(kOutOfSight));
    // The cached originals hang under this root, so it has to outlast a change of scene.
    m_EffRoot->AddComponent<DontDestroyOnLoad>();
}

void EffectControl::OnDestroy() { ResLoader::RecycleAndClear(m_Loader); }

void EffectControl::Load(std::string_view effName, int limit, bool warmUp) {
    // A name already loaded is left as it is, so a later call with another limit or warmUp changes
    // nothing.
    if (effName.empty() || m_DictDynamicEffs.contains(effName)) return;
    if (!m_Loader) InitEffectControl();
    const auto effect = m_Loader->LoadSync<Engine::Template>(effName);
    // Nothing is recorded on failure, so the next call tries to load again.
    if (!effect) return Log::e("{0} not found", effName);

    const Handle<SceneObject> original = effect->Instantiate(m_EffRoot);
    original->SetActive(false);
    original->SetLocalPosition({});
    m_DictDynamicEffs.emplace(effName, original);
    if (warmUp) EffectPool::Despawn(EffectPool::Spawn(original, {}, Engine::kNoRotation, m_EffRoot));
    if (limit > 0) EffectPool::SetCapacity(original, limit);
}

Handle<SceneObject> EffectControl::GetEffect(std::string_view effName) {
    GenEffWithPool(effName, 0);
    const auto found = m_DictDynamicEffs.find(effName);
    return found == m_DictDynamicEffs.end() ? nullptr : found->second;
}

Handle<ParticleCtrller> EffectControl::PlayPosEffect(std::string_view effName, Vector3 pos, bool isScale) {
    const Handle<SceneObject> original = GetEffect(effName);
    // Null when the cache still has no original of that name after GenEffWithPool.
    if (!original) return {};
    const Handle<SceneObject> copy = EffectPool::Spawn(original, pos, original->GetRotation(), m_EffRoot);
    if (isScale) copy->SetLocalScale(Vector3(1));

    const auto controller = copy->GetOrAddComponent<ParticleCtrller>();
    // Copies come back from the pool, and listing one each time would grow the list without end.
    std::erase_if(m_LstPosEffs, [&controller](const auto& listed) { return !listed || listed == controller; });
    return m_LstPosEffs.emplace_back(controller);
}

void EffectControl::PlayParticleSystem(Handle<SceneObject> p, Vector3 position) {
    const auto system = p->GetComponent<Engine::ParticleSystem>();
    // Old particles go before the move. The position is set after the new parent, so the root's
    // own far-off place does not decide where the effect plays.
    system->Clear();
    p->SetParent(m_EffRoot);
    p->SetPosition(position);
    system->Play();
}

}  // namespace Torvane::Game
