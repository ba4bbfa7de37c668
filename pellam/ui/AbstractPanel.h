#pragma once

#include "pellam/ui/AbstractPage.h"

namespace Pellam {

// Base of every panel: the root page of a template, which the panel manager opens, sorts, hides and closes as one.
// Its object needs a Canvas and a Raycaster.
//
// A first opening runs OnUIInit, OnBecomeVisible, OnOpen, OnPanelOpen and OnParamUpdate. Opening a panel that is
// open already runs only the last two. A hidden panel is parked out of sight, but stays active and open.
class AbstractPanel : public AbstractPage {
public:
    static void Describe(Engine::Fields<AbstractPanel>& fields);

    PanelHideMask hideMask() const { return m_HideMask; }
    void SetHideMask(PanelHideMask mask);
    // The panel's own switch. While it is off, its hide mask doesn't count either.
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void SetCustomVisibleFlag(bool visible);
    long long lastOpenFrame() const { return m_LastOpenFrame; }

    // The order of its first canvas, and the first order that is free above its last.
    int sortingOrder() const { return m_SortingOrder; }
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void SetMaxSortingOrder(int order) { m_MaxSortingOrder = order; }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    // Makes the next sort number its canvases again.
    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    void UpdateCanvasSortingOrder();

    // Above 0, a fixed place in the stack, whatever its band and its masters.
    virtual int sortIndex() const { return -1; }
    virtual void OnBecomeHide() {}
    // Also runs when a visible panel starts or stops taking input.
    virtual void OnBecomeVisible() {}
    // Every open panel is asked, hidden or not, from the top down.
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    // `mode` is true for the panel that a transition led to, and false for the one it left.
    virtual void OnTransitionFinish(bool /*mode*/) {}

    // For the panel manager.
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void OnPanelOpen(bool firstOpen, const Args& args);
    void OnPanelClose(bool destroy);

protected:
    // With the arguments of the master it is shown for, each time that master changes or opens it again.
    virtual void OnPanelOpen(const Args& /*args*/) {}

    // An override of any of these calls the base version.
    void BeforDestroy() override;
    void OnViewEvent(ViewEvent e, const Args& args) override;
    void OnStart() override;

private:
    bool IsRoot() const { return !parentPage(); }

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    bool m_IsOrderDirty = false;
    int m_SortingOrder = -1;
    int m_MaxSortingOrder = -1;
    long long m_LastOpenFrame = -1;
};

}  // namespace Pellam
