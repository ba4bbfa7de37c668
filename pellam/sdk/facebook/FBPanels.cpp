/*
 * Drives the Facebook panels from FacebookSocialAdapter's state and events. Buttons are hooked up
 * in OnUIInit, and the login and player panels register their listeners in OnOpen. Those two may
 * start a request and then draw again when its event comes, so neither blocks on a reply. The
 * logout panel acts at once and closes, and the test panel passes its clicks to virtual methods
 * that a subclass can fill in.
 */
#include "pellam/sdk/facebook/FBPanels.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/facebook/FBPhotoView.h"
#include "pellam/sdk/facebook/FacebookSocialAdapter.h"
#include "pellam/ui/widgets/NetImageView.h"

namespace Pellam {

void FBLoginPanel::Describe(Engine::Fields<FBLoginPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_RetryButton", &FBLoginPanel::m_RetryButton);
    fields.Required("m_OKButton", &FBLoginPanel::m_OKButton);
    fields.Required("m_CloseButton", &FBLoginPanel::m_CloseButton);
    fields.Optional("m_Notes", &FBLoginPanel::m_Notes);
}

void FBLoginPanel::OnUIInit() {
    m_RetryButton->clicked.Add({this, &FBLoginPanel::Login2FB});
    m_OKButton->clicked.Add({this, &FBLoginPanel::CloseSelfPanel});
    m_CloseButton->clicked.Add({this, &FBLoginPanel::CloseSelfPanel});
}

void FBLoginPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1);
    // Registered before the login starts, so its reply can't come before the panel listens.
    RegisterEvent(this, &FBLoginPanel::OnFBLoginEvent);
    Login2FB();
}

void FBLoginPanel::Login2FB() {
    // A player who is already logged in sees success at once, since PromptForLogin then does
    // nothing and sends no event.
    Show(FacebookSocialAdapter::S()->isLoggedIn() ? Outcome::Success : Outcome::Pending);
    FacebookSocialAdapter::S()->PromptForLogin();
}

void FBLoginPanel::OnFBLoginEvent(const FBLoginEvent& event) {
    Show(event.value ? Outcome::Success : Outcome::Failure);
}

BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    // Closes the panel even while a login is pending, when Show hides all three buttons.
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void FBLoginPanel::Show(Outcome outcome) const {
    m_OKButton->GetObject()->SetActive(outcome == Outcome::Success);
    m_RetryButton->GetObject()->SetActive(outcome == Outcome::Failure);
    m_CloseButton->GetObject()->SetActive(outcome == Outcome::Failure);
    // A note's position is its outcome: 0 for pending, 1 for success, 2 for failure. A shorter
    // list shows no note for the outcomes beyond its end.
    for (int i = 0; i < std::ssize(m_Notes); ++i) m_Notes[i]->SetActive(i == static_cast<int>(outcome));
}

void FBLogoutPanel::Describe(Engine::Fields<FBLogoutPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_OKButton", &FBLogoutPanel::m_OKButton);
    fields.Required("m_CloseButton", &FBLogoutPanel::m_CloseButton);
}

void FBLogoutPanel::OnUIInit() {
    m_OKButton->clicked.Add({this, &FBLogoutPanel::Logout2FB});
    m_CloseButton->clicked.Add({this, &FBLogoutPanel::CloseSelfPanel});
}

void FBLogoutPanel::Logout2FB() {
    // The panel closes whether or not there was a session to end.
    FacebookSocialAdapter::S()->LogOutSocialPlatform();
    CloseSelfPanel();
}

void FBPlayerInfoPanel::Describe(Engine::Fields<FBPlayerInfoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_HighQualityIcon", &FBPlayerInfoPanel::m_HighQualityIcon);
    fields.Required("m_LowQualityIcon", &FBPlayerInfoPanel::m_LowQualityIcon);
    fields.Required("m_CloseButton", &FBPlayerInfoPanel::m_CloseButton);
    fields.Required("m_NameLabel", &FBPlayerInfoPanel::m_NameLabel);
    fields.Required("m_ScoreLabel", &FBPlayerInfoPanel::m_ScoreLabel);
    fields.Required("m_RankLabel", &FBPlayerInfoPanel::m_RankLabel);
}

void FBPlayerInfoPanel::OnUIInit() { m_CloseButton->clicked.Add({this, &FBPlayerInfoPanel::CloseSelfPanel}); }

void FBPlayerInfoPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1);
    RegisterEvent(this, &FBPlayerInfoPanel::OnPlayerInfo);
}

// After a failure it doesn't ask again, which would only fail again without end.
void FBPlayerInfoPanel::OnPlayerInfo(const FBPlayerInfoEvent& event) const {
    // UpdateUI asks again while the player's record is unknown, so a failed reply may pass only
    // when there is a record to draw.
    if (event.success || FacebookSocialAdapter::S()->selfUserInfo()) UpdateUI();
}

void FBPlayerInfoPanel::UpdateUI() const {
    const auto self = FacebookSocialAdapter::S()->selfUserInfo();
    // The labels stay as they are until the reply comes through OnPlayerInfo, which calls this
    // again.
    if (!self) return FacebookSocialAdapter::S()->RefreshSelfPlayerInfo();
    m_NameLabel->SetText(self->userName);
    m_ScoreLabel->SetText(std::to_string(self->gameSocre));
    m_RankLabel->SetText(std::to_string(self->rank));
    // The views read the user's ID during the call and don't keep the pointer, so self may end
    // with this method.
    m_HighQualityIcon->SetUserBase(self.get());
    m_LowQualityIcon->SetUserBase(self.get());
}

void FBTestPanel::Describe(Engine::Fields<FBTestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_LoginButton", &FBTestPanel::m_LoginButton);
    fields.Required("m_OpenInvitePanelButton", &FBTestPanel::m_OpenInvitePanelButton);
    fields.Required("m_OpenSharePanelButton", &FBTestPanel::m_OpenSharePanelButton);
    fields.Required("m_OpenRankPanelButton", &FBTestPanel::m_OpenRankPanelButton);
    fields.Required("m_OpenScoreTestButton", &FBTestPanel::m_OpenScoreTestButton);
    fields.Required("m_LikeButton", &FBTestPanel::m_LikeButton);
    fields.Optional("m_CloseButton", &FBTestPanel::m_CloseButton);
}

void FBTestPanel::OnUIInit() {
    m_LoginButton->clicked.Add({this, &FBTestPanel::OnClickLoginButton});
    m_OpenSharePanelButton->clicked.Add({this, &FBTestPanel::OnClickShareButton});
    m_OpenRankPanelButton->clicked.Add({this, &FBTestPanel::OnClickRankButton});
    m_OpenScoreTestButton->clicked.Add({this, &FBTestPanel::OnClickScoreTestButton});
    m_LikeButton->clicked.Add({this, &FBTestPanel::OnClickLikeButton});
    if (m_CloseButton) m_CloseButton->clicked.Add({this, &FBTestPanel::CloseSelfPanel});
}

void FBTestPanel::OnLogin(bool isLogin) const {
    // A failed login leaves the icon as it was.
    if (!isLogin) return;
    Log::i("init Icon");
    // Neither the child nor its view is checked, so a template used with OnLogin must have a
    // "UserIcon" that carries a NetImageView.
    const auto icon = Object().FindDescendant("UserIcon")->GetComponent<NetImageView>();
    icon->SetPrefixKey("FBPhoto:");
    icon->SetImageUrl(FacebookSocialAdapter::S()->selfUserID());
}

void FBTestPanel::OnClickShareButton() { Log::i("This is the share Button Click"); }

}  // namespace Pellam
