/*
 * Both kinds of toast go through one helper, which hands the text to the panel that is open or
 * opens the panel with a callback that does so.
 */
#include "pellam/ui/FloatMessage.h"

#include "pellam/ui/UIMgr.h"
#include "pellam/ui/stock/FloatMessagePanel.h"

namespace Pellam {
namespace {

void ShowOn(EngineUI uiID, std::string_view msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    // The lambda holds its own copy of the text, as the caller's string_view need not outlive a
    // callback.
    const auto show = [text = std::string(msg)](Handle<AbstractPanel> panel) {
        if (const auto toasts = panel.As<FloatMessagePanel>()) toasts->ShowMsg(text);
    };
    const Handle<AbstractPanel> open = UIMgr::S()->FindPanel(uiID);
    open ? show(open) : UIMgr::S()->OpenPanel(uiID, show, {});
}

}  // namespace

void FloatMessage::ShowMsg(std::string_view msg) { ShowOn(EngineUI::FloatMessagePanel, msg); }

void FloatMessage::ShowLightMsg(std::string_view msg) { ShowOn(EngineUI::LightMessagePanel, msg); }

}  // namespace Pellam
