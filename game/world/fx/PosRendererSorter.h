#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Renderer;
}

namespace Torvane::Game {

// Gives an object's renderers a sorting order from its height, so that what is lower is drawn over what is higher.
// Particles keep their own.
class PosRendererSorter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PosRendererSorter>& fields);

    void Init();
    void CheckSortingOrder();

private:
    void OnCreate() override { CollectRenderers(); }
    void OnLateUpdate() override;
    void CollectRenderers();

    std::vector<Handle<Engine::Renderer>> m_Renders;  // Empty for all at and below the object.
    int m_SortOrderBase = -3000;
    float m_OffsetY = 0;
    bool m_RunOnce = false;
    float m_Timer = 0;
    float m_DeltaCheckTime = 0.1f;
};

}  // namespace Torvane::Game
