/*
 * Runs an effect's clock from each enabling to its return to the pool. OnEnable sets the time
 * limit and undoes what the last wind-down switched off. OnUpdate calls DestroyEffectGradually
 * once the limit is reached, and again on each update until the particles are gone or the wait has
 * grown too long.
 */
#include "game/world/fx/ParticleCtrller.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/app/Time.h"
#include "engine/render/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

using Engine::ParticleSystem;

void ParticleCtrller::OnCreate() {
    particle_systems = Object().GetComponentsInChildren<ParticleSystem>();
    particle_animations = Object().GetComponentsInChildren<Engine::ClipPlayer>();
    for (const auto& renderer : Object().GetComponentsInChildren<Engine::Renderer>()) {
        if (renderer.As<ParticleSystem>() || renderer.As<Engine::SpriteRenderer>())
            originSorts.emplace_back(renderer, renderer->GetSortingOrder());
    }
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    // Must come before the loop below, because it also fills listLoopPs on the first use. By the
    // next use a wind-down may have switched looping off, and only that list still knows which
    // systems had it.
    CalcEffMaxTime();
    for (const auto& system : listLoopPs) system->SetLooping(true);
    for (const auto& system : particle_systems) system->SetEmissionEnabled(true);
    // Comes last because CalcEffMaxTime has just overwritten m_maxTime. The exchange uses the tag
    // up, so it holds for one enabling.
    if (std::exchange(m_ForeverExistTag, false)) m_maxTime = kUnlimited;
}

void ParticleCtrller::OnUpdate() {
    m_Time += Engine::Time::Delta();
    // A negative limit means none, so such an effect runs until it is ended from outside.
    if (m_maxTime >= 0 && m_Time >= m_maxTime) DestroyEffectGradually();
}

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
    m_ForeverExistTag = forever;
    m_maxTime = kUnlimited;
}

void ParticleCtrller::CalcEffMaxTime() {
    m_maxTime = 0;
    for (const auto& player : particle_animations) {
        for (const auto& clip : player->GetClips()) m_maxTime = std::max(m_maxTime, clip->GetLength());
    }
    float delay = 0;
    float running = 0;
    for (const auto& system : particle_systems) {
        delay = std::max(delay, system->GetDelay());
        running = std::max({running, system->GetLifetime(), system->GetDuration()});
        // The list is kept from one use to the next, so the count keeps a system from being added
        // twice.
        if (system->IsLooping() && std::ranges::count(listLoopPs, system) == 0) listLoopPs.push_back(system);
    }
    // The longest delay and the longest run may come from different systems. Delays of 0.5 and 0
    // with runs of 1 and 2 give 2.5, and a clip of 3 seconds would raise that to 3.
    m_maxTime = std::max(m_maxTime, delay + running);
}

void ParticleCtrller::DestroyEffectGradually() {
    m_ForeverExistTag = false;
    bool playing = false;
    for (const auto& system : particle_systems) {
        if (!system->IsPrewarmed()) system->SetLooping(false);
        system->SetEmissionEnabled(false);
        playing |= system->IsPlaying();
    }
    // With a limit of 2 seconds, an effect that is still playing is taken away once its age passes
    // 7.
    if (playing && m_Time <= m_maxTime + kLongestWindDown) return;
    // Emptied before it is called, so that it can't run again when the pooled object is reused.
    std::exchange(overCallback, nullptr)();
    Engine::EffectPool::Despawn(GetObject());
}

void ParticleCtrller::DestroyEffect(bool recycle) {
    // Ends the effect at once, without calling overCallback. Lifting the limit keeps OnUpdate from
    // starting a wind-down as well.
    SetMaxTimeUseless(false);
    for (const auto& system : particle_systems) system->Stop();
    if (recycle) {
        Engine::EffectPool::Despawn(GetObject());
    } else {
        Engine::Destroy(GetObject());
    }
}

void ParticleCtrller::SetAllLayers(int layer) {
    // Adds to the order stored at creation, so calls don't pile up: an order of 3 becomes 13 for
    // layer 10, and then 23 for layer 20.
    for (const auto& [renderer, order] : originSorts) renderer->SetSortingOrder(layer + order);
}

}  // namespace Torvane::Game
