#pragma once

#include <memory>
#include <vector>

#include "pellam/kernel/EnumKey.h"
#include "pellam/ui/PanelTypes.h"

namespace Pellam {

// A stack of panels of which only the top one is shown. The others stay open, hidden, and keep their state.
class PanelChain {
public:
    // One panel of the chain. Hiding or closing it counts from the moment it is opened, even before it has woken.
    class OpenAction {
    public:
        OpenAction(int uiID, Handle<AbstractPanel> masterPanel, Args args)
            : m_MasterPanel(masterPanel), m_UIID(uiID), m_Args(std::move(args)) {}

        // Opens the panel the first time.
        void Show();
        void Hide();
        void Close();
        void SetParam(Args args) { m_Args = std::move(args); }

    private:
        Handle<AbstractPanel> m_Panel;
        Handle<AbstractPanel> m_MasterPanel;
        int m_UIID;
        Args m_Args;
    };

    // With a master, the panel opens as its dependent.
    void Open(EnumKey uiID, Handle<AbstractPanel> masterPanel = {}, const Args& args = {});
    void CloseTopPanel();
    void CloseRootPanel();
    int panelCount() const { return static_cast<int>(m_Stack.size()); }

    Handle<AbstractPanel> rootPanel() const { return m_RootPanel; }
    void SetRootPanel(Handle<AbstractPanel> panel) { m_RootPanel = panel; }

private:
    std::vector<std::shared_ptr<OpenAction>> m_Stack;
    Handle<AbstractPanel> m_RootPanel;
};

}  // namespace Pellam
