/*
 * Lists the rewarded interface's ad units for testing by hand. Opening the panel fetches the
 * handlers and sets the list's length, and the list then has each cell bound to one handler, which
 * begins loading at once. A cell shows its handler's state on each update and reports a show back
 * to the panel, which counts it by network and saves the count.
 */
#include "reserve/pellam/ads/views/ADVideoPanel.h"

#include "engine/app/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/tables/AdTables.h"
#include "reserve/pellam/ads/AdModel.h"

namespace Pellam {

void ADVideoPanel::Describe(Engine::Fields<ADVideoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_ListVideo", &ADVideoPanel::m_ListVideo);
    fields.Required("m_ProcessText", &ADVideoPanel::m_ProcessText);
    fields.Required("m_ShowProcessButton", &ADVideoPanel::m_ShowProcessButton);
    fields.Required("m_BackButton", &ADVideoPanel::m_BackButton);
}

void ADVideoPanel::OnUIInit() {
    m_ShowProcessButton->clicked.Add({this, &ADVideoPanel::ShowProcessText});
    m_BackButton->clicked.Add({this, &ADVideoPanel::OnBackButtonClick});
    // Set before OnOpen gives the list its length, because the list needs the renderer to fill its
    // cells.
    m_ListVideo->SetCellRenderer({this, &ADVideoPanel::ListCellRenderder});
}

void ADVideoPanel::OnOpen() {
    GetAdHandler();
    ProcessShowADItem();
}

void ADVideoPanel::GetAdHandler() {
    // Without such an interface the handlers from an earlier opening are kept.
    if (const auto adInterface = AdModel::S()->GetAdInterface(VIDEO)) m_ADhandler = adInterface->GetHandlerList();
}

// The length comes from m_ADhandler, so the list's indices match it; ListCellRenderder throws on
// an index outside it.
void ADVideoPanel::ProcessShowADItem() const { m_ListVideo->SetDataCount(static_cast<int>(m_ADhandler.size())); }

void ADVideoPanel::ListCellRenderder(Handle<SceneObject> cell, int index) {
    cell->GetComponent<VideoItem>()->DoInit(m_ADhandler.at(index), this);
}

void ADVideoPanel::OnValueUpdate(const std::string& platform) {
    const auto found = std::ranges::find(m_ProcessMap, platform, &Count::first);
    // A network seen for the first time is added with 0 and raised to 1 by the same increment. The
    // later ones only have their count raised.
    ++(found != m_ProcessMap.end() ? *found : m_ProcessMap.emplace_back(platform, 0)).second;
    SaveProcess(platform);
}

void ADVideoPanel::SaveProcess(const std::string& platform) const {
    const auto found = std::ranges::find(m_ProcessMap, platform, &Count::first);
    // The network's name itself is the preference key.
    if (found != m_ProcessMap.end()) Engine::Prefs::SetInt(platform, found->second);
}

void ADVideoPanel::ShowProcessText() const {
    if (m_ProcessMap.empty()) return m_ProcessText->SetText("您暂时还未观看过广告");
    std::string networks;
    int total = 0;
    for (const auto& [platform, count] : m_ProcessMap) {
        // Counts of 2 and 1 for two networks give two phrases in a row and a total of 3.
        networks += Format("已经看{0}平台{1}个广告", platform, count);
        total += count;
    }
    m_ProcessText->SetText(Format("恭喜你，{0}共计观看了{1}个广告", networks, total));
}

void VideoItem::Describe(Engine::Fields<VideoItem>& fields) {
    fields.Required("m_RequestButton", &VideoItem::m_RequestButton);
    fields.Required("m_ShowButton", &VideoItem::m_ShowButton);
    fields.Required("m_Platform", &VideoItem::m_Platform);
    fields.Required("m_State", &VideoItem::m_State);
}

void VideoItem::OnCreate() {
    m_RequestButton->clicked.Add({this, &VideoItem::DoRequestAdButton});
    m_ShowButton->clicked.Add({this, &VideoItem::DoShowAdButton});
}

void VideoItem::DoInit(std::shared_ptr<AdHandler> handler, Handle<ADVideoPanel> panel) {
    m_Handler = std::move(handler);
    // The handler has to be in place before the next two calls, which both use it. A cell that is
    // bound again simply takes the new handler.
    m_Panel = panel;
    InitUI();
    DoRequestAdButton();
}

void VideoItem::InitUI() const { m_Platform->SetText(m_Handler->adConfig()->adPlatform()); }

// An ad that could show stays ready until the network has put it on screen.
void VideoItem::DoShowAdButton() const {
    m_Handler->ShowAd();
    if (m_Handler->isAdReady()) m_Panel->OnValueUpdate(m_Handler->adConfig()->adPlatform());
}

void VideoItem::OnUpdate() {
    // Updates may come before DoInit has given the cell a handler.
    if (!m_Handler) return;
    switch (m_Handler->adState()) {
        case AdState::Loading: return m_State->SetText("AD Loading");
        case AdState::Failed: return m_State->SetText("AD Load Failed");
        // In the remaining states the text is whether the ad is ready.
        default: return m_State->SetText(Base::ToString(m_Handler->isAdReady()));
    }
}

}  // namespace Pellam
