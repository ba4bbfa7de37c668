/*
 * Turns the object's height into one sorting order and gives it to the collected renderers, again
 * and again at the interval m_DeltaCheckTime. Init and CheckSortingOrder do it at once, without
 * waiting for the timer.
 */
#include "game/world/fx/PosRendererSorter.h"

#include "base/Numeric.h"
#include "engine/app/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Torvane::Game {

void PosRendererSorter::Describe(Engine::Fields<PosRendererSorter>& fields) {
    fields.Optional("m_Renders", &PosRendererSorter::m_Renders);
    fields.Optional("m_SortOrderBase", &PosRendererSorter::m_SortOrderBase);
    fields.Optional("m_OffsetY", &PosRendererSorter::m_OffsetY);
    fields.Optional("m_RunOnce", &PosRendererSorter::m_RunOnce);
    fields.Optional("m_DeltaCheckTime", &PosRendererSorter::m_DeltaCheckTime);
}

void PosRendererSorter::Init() {
    CollectRenderers();
    CheckSortingOrder();
}

void PosRendererSorter::CollectRenderers() {
    // A list set in the scene is kept as it is. Renderers added below the object after a list was
    // collected aren't picked up.
    if (m_Renders.empty()) m_Renders = Object().GetComponentsInChildren<Engine::Renderer>();
}

void PosRendererSorter::OnLateUpdate() {
    m_Timer -= Engine::Time::Delta();
    if (m_Timer < 0) {
        CheckSortingOrder();
        m_Timer = m_DeltaCheckTime;
    }
    // Removes this component and not its object, so the renderers keep the order they have.
    if (m_RunOnce) Engine::Destroy(this);
}

void PosRendererSorter::CheckSortingOrder() {
    constexpr float kOrdersPerUnit = 100;
    // With the default base, a height of 2 gives -3200 and a height of 1 gives -3100, so the lower
    // object is drawn later. An offset of 0.5 takes off another 50.
    const int order = Base::ToInt(static_cast<float>(m_SortOrderBase) - Object().GetPosition().y * kOrdersPerUnit -
                                  m_OffsetY * kOrdersPerUnit);
    for (const auto& renderer : m_Renders) {
        // A handle may have gone empty since the list was made.
        if (renderer && !renderer.As<Engine::ParticleSystem>()) renderer->SetSortingOrder(order);
    }
}

}  // namespace Torvane::Game
