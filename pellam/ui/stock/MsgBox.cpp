/*
 * Turns a request for a dialog into settings and writes them into the one shared box. Each request
 * goes through a builder, whose copy travels in the callback handed to the UI manager; a request
 * counter lets only the latest copy through. The box then holds the two listeners until it closes,
 * and its buttons run them.
 */
#include "pellam/ui/stock/MsgBox.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> okCallback,
                  Run<> cancelCallback, std::string okTitle, std::string cancelTitle) {
    CreateBuilder()
        .SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetOkListener(std::move(okCallback))
        .SetCancelListener(std::move(cancelCallback))
        .SetUIStyle(style)
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

void MsgBox::MsgBoxBuilder::Show() const {
    // The callback of a first opening waits for the sort, and by then a later request may have filled the box.
    const auto apply = [settings = *this, request = ++MsgBox::S()->m_RequestCount](Handle<AbstractPanel> panel) {
        // The number is drawn when the box is requested, not when the callback runs. With requests
        // 1 and 2 both waiting the count is 2, so the callback of 1 finds a mismatch and leaves
        // the box alone.
        const auto box = panel.As<MsgBoxPanel>();
        if (box && request == MsgBox::S()->m_RequestCount) settings.ApplyTo(*box);
    };
    UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel, apply);
}

// Writes every setting, empty ones included, so that nothing of an earlier request stays in the
// shared box.
void MsgBox::MsgBoxBuilder::ApplyTo(MsgBoxPanel& panel) const {
    panel.SetUiStyle(m_UIStyle);
    panel.SetTitle(m_Title);
    panel.SetContext(m_Context);
    panel.SetOkListener(m_OkListener);
    panel.SetCancelListener(m_CancelListener);
    panel.SetOkButtonTitle(m_OKButtonTitle);
    panel.SetCancelButtonTitle(m_CancelButtonTitle);
    panel.SetHideMask(m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void MsgBoxPanel::Describe(Engine::Fields<MsgBoxPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Title", &MsgBoxPanel::m_Title);
    fields.Required("m_Context", &MsgBoxPanel::m_Context);
    fields.Required("m_OkButton", &MsgBoxPanel::m_OkButton);
    fields.Required("m_CancelButton", &MsgBoxPanel::m_CancelButton);
    fields.Required("m_CenterButton", &MsgBoxPanel::m_CenterButton);
    fields.Required("m_OkButtonText", &MsgBoxPanel::m_OkButtonText);
    fields.Required("m_CancelButtonText", &MsgBoxPanel::m_CancelButtonText);
    fields.Required("m_CenterButtonText", &MsgBoxPanel::m_CenterButtonText);
}

void MsgBoxPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_OkButton->clicked.Add({this, &MsgBoxPanel::OnOkButtonClick});
    // The centre button is the OK of a one-button box, hence the same handler.
    m_CenterButton->clicked.Add({this, &MsgBoxPanel::OnOkButtonClick});
    m_CancelButton->clicked.Add({this, &MsgBoxPanel::OnCloseButtonClick});
}

void MsgBoxPanel::SetUiStyle(MsgBoxUIStyle style) {
    if (std::exchange(m_UIStyle, style) != style) UpdateStyle();
}

void MsgBoxPanel::UpdateStyle() {
    const bool twoButtons = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    m_Title->Object().SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
    m_Context->Object().SetActive(CheckEnable(MsgBoxUIStyle::ShowContext));
    m_OkButton->Object().SetActive(twoButtons);
    m_CancelButton->Object().SetActive(twoButtons);
    // S_Title_Context_OK is 1 + 2 + 4 = 7: bit 8 is missing, so the pair is hidden and the centre
    // button shows. Default is 1 + 2 + 8 = 11, which shows the pair instead.
    m_CenterButton->Object().SetActive(!twoButtons && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::SetTitle(std::string title) { m_Title->SetText(std::move(title)); }

void MsgBoxPanel::SetContext(std::string context) { m_Context->SetText(std::move(context)); }

void MsgBoxPanel::SetOkButtonTitle(const std::string& title) {
    // Both captions are set whatever the style is, so a later change of style needs no new
    // caption.
    for (const auto& caption : {m_OkButtonText, m_CenterButtonText}) caption->SetText(title.empty() ? "OK" : title);
}

void MsgBoxPanel::SetCancelButtonTitle(const std::string& title) {
    m_CancelButtonText->SetText(title.empty() ? "Cancel" : title);
}

void MsgBoxPanel::OnOkButtonClick() {
    // The listener has to run before the closing, because OnClose drops both listeners.
    m_OkListener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnCloseButtonClick() {
    m_CancelListener();
    CloseSelfPanel();
}

}  // namespace Pellam
