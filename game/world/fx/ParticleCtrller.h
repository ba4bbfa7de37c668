#pragma once

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class ClipPlayer;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Torvane::Game {

// The life of one spawned effect. Each time it is enabled it works out how long its particles and clips last; after
// that it stops emitting, lets the last particles die, and goes back to its pool.
class ParticleCtrller final : public Engine::Component {
public:
    // Called once, when the effect has wound down.
    Run<> overCallback;

    // It lives until told otherwise; with `forever`, also after the next time it is enabled.
    void SetMaxTimeUseless(bool forever);
    // -1 stands for its present age.
    void ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == kUnlimited ? m_Time : newTime; }
    void CalcEffMaxTime();

    void DestroyEffect(bool recycle);
    void DestroyEffectGradually();

    // Shifts the sorting orders of its particles and sprites by `layer`, from where they were at creation.
    void SetAllLayers(int layer);

private:
    static constexpr float kUnlimited = -1;
    static constexpr float kLongestWindDown = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float m_Time = 0;
    float m_maxTime = 0;
    bool m_ForeverExistTag = false;
    std::vector<Handle<Engine::ParticleSystem>> particle_systems;
    std::vector<Handle<Engine::ParticleSystem>> listLoopPs;
    std::vector<Handle<Engine::ClipPlayer>> particle_animations;
    std::vector<std::pair<Handle<Engine::Renderer>, int>> originSorts;
};

}  // namespace Torvane::Game
