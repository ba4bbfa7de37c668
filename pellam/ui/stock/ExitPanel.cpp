/*
 * Wires the OK button to quit the application, and leads both the Cancel button and the back key
 * to the same CloseSelfPanel, so that declining has one path however it is done.
 */
#include "pellam/ui/stock/ExitPanel.h"

#include "engine/app/App.h"
#include "engine/ui/controls/Button.h"

namespace Pellam {

void ExitPanel::Describe(Engine::Fields<ExitPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_OkButton", &ExitPanel::m_OkButton);
    fields.Required("m_CancelButton", &ExitPanel::m_CancelButton);
}

void ExitPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_OkButton->clicked.Add({this, &ExitPanel::OnClickOKButton});
    m_CancelButton->clicked.Add({this, &ExitPanel::CloseSelfPanel});
}

void ExitPanel::OnClickOKButton() { Engine::App::Quit(); }

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Pellam
