/*
 * Shows the score board from the adapter's list of gamers. UpdateUI draws what is already there
 * and, when that is old, also starts a fetch whose FBRankScoreEvent draws the list again.
 * UpdateRankListview takes the list, and OnCellRenderer reads it by index for each cell.
 */
#include "pellam/sdk/facebook/FBRankPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/facebook/FBPhotoView.h"
#include "pellam/sdk/facebook/FacebookSocialAdapter.h"
#include "pellam/ui/widgets/NetImageView.h"

namespace Pellam {

void FBRankPanel::Describe(Engine::Fields<FBRankPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_ListView", &FBRankPanel::m_ListView);
    fields.Optional("m_LoginButton", &FBRankPanel::m_LoginButton);
    fields.Optional("m_CloseButton", &FBRankPanel::m_CloseButton);
    fields.Optional("m_EmptyNote", &FBRankPanel::m_EmptyNote);
}

void FBRankPanel::OnUIInit() {
    if (m_LoginButton) m_LoginButton->clicked.Add({this, &FBRankPanel::OnClickLoginButton});
    if (m_CloseButton) m_CloseButton->clicked.Add({this, &FBRankPanel::CloseSelfPanel});
}

void FBRankPanel::OnOpen() {
    RegisterEvent<FBLoginEvent>({this, [this](const FBLoginEvent&) { UpdateUI(); }});
    RegisterEvent<FBRankScoreEvent>({this, [this](const FBRankScoreEvent&) { UpdateRankListview(); }});
    // Set before UpdateUI gives the list its count, so that cells can be filled from the start.
    m_ListView->SetCellRenderer({this, &FBRankPanel::OnCellRenderer});
    UpdateUI();
}

void FBRankPanel::UpdateUI() {
    constexpr int kBoardLength = 30;
    FacebookSocialAdapter& adapter = *FacebookSocialAdapter::S();
    // The button stays for a player who has logged in without the right to publish.
    if (m_LoginButton) m_LoginButton->GetObject()->SetActive(!adapter.isPublishLoggedIn());
    if (adapter.isRankDataNeedRefresh()) adapter.RefreshRankScore(kBoardLength);
    UpdateRankListview();
}

void FBRankPanel::UpdateRankListview() {
    m_DataArray = FacebookSocialAdapter::S()->allGamerUserInfoList();
    const bool hasGamers = !m_DataArray.empty();
    m_ListView->GetObject()->SetActive(hasGamers);
    if (m_EmptyNote) m_EmptyNote->SetActive(!hasGamers);
    // An empty board keeps its old count, since the list is hidden.
    if (hasGamers) m_ListView->SetDataCount(static_cast<int>(m_DataArray.size()));
    SetIsReady2Show(hasGamers);
}

void FBRankPanel::OnCellRenderer(Handle<SceneObject> root, int index) const {
    // The count may still be that of a longer list, so an index past the end is skipped.
    if (index < std::ssize(m_DataArray)) root->GetComponent<FBRankCell>()->SetData(m_DataArray[index], index);
}

void FBRankPanel::OnClickLoginButton() const { FBHelper::S()->Login(); }

void FBRankPanel::SetIsReady2Show(bool isReady) {
    // m_IsReadyShow changes before the callback, so a listener that asks isReady2Show gets the new
    // value. It starts as false, so a first board with nobody on it isn't announced.
    if (std::exchange(m_IsReadyShow, isReady) != isReady) m_ReadyShowCallback();
}

void FBRankCell::Describe(Engine::Fields<FBRankCell>& fields) {
    fields.Required("m_RankNum", &FBRankCell::m_RankNum);
    fields.Required("m_NameLabel", &FBRankCell::m_NameLabel);
    fields.Required("m_MaxScore", &FBRankCell::m_MaxScore);
    fields.Required("m_Icon", &FBRankCell::m_Icon);
    fields.Required("m_SelfBackGround", &FBRankCell::m_SelfBackGround);
    fields.Required("m_RankIcon", &FBRankCell::m_RankIcon);
    fields.Required("m_CrownImage", &FBRankCell::m_CrownImage);
    fields.Optional("m_FirstColor", &FBRankCell::m_FirstColor);
    fields.Optional("m_ScenedColor", &FBRankCell::m_ScenedColor);
}

void FBRankCell::SetData(const FacebookUserInfoMgr::User& data, int index) const {
    // With three crown images, indexes 0 to 2 show a crown and index 3 shows its name, with "No.4"
    // as its rank.
    const bool hasCrown = index < std::ssize(m_CrownImage);
    m_SelfBackGround->SetColor(index % 2 == 0 ? m_FirstColor : m_ScenedColor);
    if (hasCrown) m_RankIcon->SetSprite(m_CrownImage[index]->GetSprite());
    // Both are set each time, so a cell that held a crowned line shows a name again when reused.
    m_RankIcon->GetObject()->SetActive(hasCrown);
    m_NameLabel->GetObject()->SetActive(!hasCrown);
    m_RankNum->SetText(Format("No.{0}", index + 1));
    m_NameLabel->SetText(data->userName);
    m_Icon->SetUserBase(data.get());
    m_MaxScore->SetText(std::to_string(data->gameSocre));
}

}  // namespace Pellam
