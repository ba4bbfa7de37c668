/*
 * Opens a modal screen over its mask and decides, when a hide has played out, whether to close it
 * or show it again.
 */
#include "game/widgets/PopupPanel.h"

#include "engine/ui/AnimatedElement.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/FloatMessage.h"

namespace Torvane::Game {

void PopupPanel::OnPanelOpen(const Args& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1);
    m_IsWantedBack = !GetComponent<Engine::AnimatedElement>()->IsVisible();
}

void PopupPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    // Reading the flag clears it, so one reopening brings the panel back once and the next
    // finished hide closes it.
    if (std::exchange(m_IsWantedBack, false)) {
        GetComponent<Engine::AnimatedElement>()->Show();
    } else {
        CloseSelfPanel();
    }
}

void ShowRefusal(std::string_view reason) {
    FloatMessage::S()->ShowMsg(reason);
    AudioMgr::S()->PlaySound("sound_refuse");
}

}  // namespace Torvane::Game
