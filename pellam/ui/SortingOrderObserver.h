#pragma once

#include "engine/scene/Component.h"
#include "pellam/Common.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Pellam {

// Keeps a renderer inside a panel, such as a particle effect, just in front of or behind one of the panel's canvases.
class SortingOrderObserver : public Engine::Component {
public:
    static void Describe(Engine::Fields<SortingOrderObserver>& fields);

    // The panel calls it on its active observers whenever it numbers its canvases. One that wakes later, such as a
    // burst that is shown on demand, takes its place as it wakes.
    virtual void OnSortingOrderUpdate();

private:
    void OnEnable() override { OnSortingOrderUpdate(); }

    Handle<Engine::Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    Handle<Engine::Renderer> m_Renderer;
};

}  // namespace Pellam
