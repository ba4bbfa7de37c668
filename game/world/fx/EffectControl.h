#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Common.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class ParticleCtrller;

// Keeps its object across scene changes.
class DontDestroyOnLoad final : public Engine::Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

// Plays effects by name, from one pool for each. An effect that can't be loaded is logged and plays nothing.
class EffectControl final : public TMonoSingleton<EffectControl> {
public:
    void InitEffectControl();

    // Both load the effect, unless that has been done, and cap its pool when `limit` is above 0. Preloading always
    // leaves one copy waiting in the pool.
    void GenEffWithPool(std::string_view effName, int limit) { Load(effName, limit, limit > 0); }
    void PreLoadWithPool(std::string_view effName, int limit) { Load(effName, limit, true); }
    // The inactive original that the effect's pool copies.
    Handle<SceneObject> GetEffect(std::string_view effName);

    // `isScale` resets the copy's scale to 1.
    Handle<ParticleCtrller> PlayPosEffect(std::string_view effName, Vector3 pos, bool isScale);
    // Restarts the object's own particles at that place.
    void PlayParticleSystem(Handle<SceneObject> p, Vector3 position);

private:
    void OnDestroy() override;
    void Load(std::string_view effName, int limit, bool warmUp);

    std::shared_ptr<ResLoader> m_Loader;
    std::map<std::string, Handle<SceneObject>, std::less<>> m_DictDynamicEffs;
    std::vector<Handle<ParticleCtrller>> m_LstPosEffs;
    Handle<SceneObject> m_EffRoot;
};

}  // namespace Torvane::Game
