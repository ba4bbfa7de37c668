/*
 * Hands out sort indexes and parking places from simple counters, which step back only when the
 * latest one is returned.
 */
#include "pellam/ui/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Pellam {

void UIRoot::Describe(Engine::Fields<UIRoot>& fields) {
    fields.Required("m_PanelRoot", &UIRoot::m_PanelRoot);
    fields.Required("m_HideRoot", &UIRoot::m_HideRoot);
    fields.Required("m_UICamera", &UIRoot::m_UICamera);
    fields.Required("m_RootCanvas", &UIRoot::m_RootCanvas);
}

void UIRoot::OnCreate() { Object().KeepAcrossScenes(); }

int UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
        case PanelType::Bottom: return 0;
        case PanelType::Auto: return m_AutoPanelOrder += kOrderStep;
        case PanelType::Top: return m_TopPanelOrder += kOrderStep;
    }
    return m_AutoPanelOrder;
}

// With 20 and 30 handed out for Auto, returning 30 makes 30 the next one again, while returning 20
// first changes nothing.
void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= kOrderStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= kOrderStep;
    }
}

Vector3 UIRoot::RequireNextFreePos() {
    // Steps before it returns, so the first place has a y of 6000.
    m_NextFreePos.y += kParkingStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Vector3 pos) {
    if (pos.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

}  // namespace Pellam
