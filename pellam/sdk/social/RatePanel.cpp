#include "pellam/sdk/social/RatePanel.h"

#include "engine/ui/controls/Button.h"
#include "pellam/sdk/social/RateMgr.h"
#include "pellam/sdk/social/SocialMgr.h"

namespace Pellam {

void RatePanel::Describe(Engine::Fields<RatePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_RateButton", &RatePanel::m_RateButton);
    fields.Required("m_LaterButton", &RatePanel::m_LaterButton);
}

BackKeyCodeResult RatePanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void RatePanel::OnUIInit() {
    m_RateButton->clicked.Add({this, &RatePanel::OnClickRate});
    m_LaterButton->clicked.Add({this, &RatePanel::CloseSelfPanel});
}

void RatePanel::OnOpen() {
    // Recording a prompt that wasn't due would bring the prompts back for a player who has rated.
    if (SocialMgr::S()->NeedShowRatePanel()) SocialMgr::S()->RecordOpenRatePanel();
}

void RatePanel::OnClickRate() {
    RateMgr::S()->OpenRatingPage();
    CloseSelfPanel();
}

}  // namespace Pellam
