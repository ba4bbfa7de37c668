#pragma once

#include "engine/scene/Component.h"
#include "pellam/ui/PanelTypes.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Pellam {

// The top of all screen UI, which lasts across scenes. It also hands out the sort indexes of the bands and the
// places out of sight where hidden panels are parked.
class UIRoot final : public Engine::Component {
public:
    static constexpr int TOP_PANEL_INDEX = 10000000;
    static constexpr int GM_PANEL_INDEX = 20000000;
    static constexpr int FLOAT_PANEL_INDEX = 20000001;

    static void Describe(Engine::Fields<UIRoot>& fields);

    // The parent of every panel.
    Handle<SceneObject> panelRoot() const { return m_PanelRoot; }
    // Inactive, so that what is instantiated under it doesn't wake.
    Handle<SceneObject> hideRoot() const { return m_HideRoot; }
    Handle<Engine::Camera> uiCamera() const { return m_UICamera; }
    Handle<Engine::Canvas> rootCanvas() const { return m_RootCanvas; }

    int RequireNextPanelSortingOrder(PanelType panelType);
    // Only the highest index of a band can be given back.
    void ReleasePanelSortingOrder(int sortingIndex);

    Vector3 RequireNextFreePos();
    // Only the place that was handed out last can be given back.
    void ReleaseFreePos(Vector3 pos);

protected:
    void OnCreate() override;

private:
    static constexpr int kOrderStep = 10;
    static constexpr float kParkingStep = 1000;

    Handle<SceneObject> m_PanelRoot;
    Handle<SceneObject> m_HideRoot;
    Handle<Engine::Camera> m_UICamera;
    Handle<Engine::Canvas> m_RootCanvas;
    int m_AutoPanelOrder = kOrderStep;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    Vector3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace Pellam
