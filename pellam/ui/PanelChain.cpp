/*
 * Open hides the stacked entries, then pushes and shows a new one; CloseTopPanel pops and closes
 * the last, then shows the one beneath. The root panel is held apart from that stack, so closing
 * it leaves the entries as they are.
 */
#include "pellam/ui/PanelChain.h"

#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void PanelChain::OpenAction::Show() {
    // Also true once the panel has been destroyed, so showing the entry again reopens it with the
    // stored arguments.
    if (!m_Panel) {
        const auto manager = UIMgr::S();
        m_MasterPanel ? manager->OpenDependPanel(m_MasterPanel->panelID(), m_UIID, {}, m_Args)
                      : manager->OpenPanel(m_UIID, m_Args);
        m_Panel = manager->FindPanel(m_UIID);
    }
    if (m_Panel) m_Panel->SetCustomVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    if (m_Panel) m_Panel->SetCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    m_MasterPanel ? UIMgr::S()->CloseDependPanel(m_MasterPanel->panelID(), m_UIID) : UIMgr::S()->ClosePanel(m_Panel);
}

void PanelChain::Open(EnumKey uiID, Handle<AbstractPanel> masterPanel, const Args& args) {
    for (const auto& action : m_Stack) action->Hide();
    const auto action = m_Stack.emplace_back(std::make_shared<OpenAction>(uiID.value(), masterPanel, args));
    action->Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    const auto top = m_Stack.back();
    // Popped before Close, so code run by the closing already sees the shorter stack.
    m_Stack.pop_back();
    top->Close();
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() { UIMgr::S()->ClosePanel(m_RootPanel); }

}  // namespace Pellam
