/*
 * Places and shows a network-drawn ad over the game, with a background object behind it. A
 * placement has to be bound first, since the show, move and hide calls return early without an
 * interface. ShowAd converts the point, turns on the background and tries once; on failure a timer
 * repeats TryShow until it succeeds or its count runs out.
 */
#include "pellam/ads/views/AdMixViewView.h"

#include "base/Numeric.h"
#include "engine/app/App.h"
#include "engine/ui/Canvas.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/extensions/DeviceExtensions.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void AdMixViewView::Describe(Engine::Fields<AdMixViewView>& fields) {
    fields.Optional("m_AutoShowOnEnable", &AdMixViewView::m_AutoShowOnEnable);
    fields.Optional("m_ObjViewbg", &AdMixViewView::m_ObjViewbg);
    fields.Optional("m_AdPlacementName", &AdMixViewView::m_AdPlacementName);
}

void AdMixViewView::BindAdInterface(const std::string& placementId) {
    m_AdPlacementName = placementId;
    m_Ad = AdsMgr::S()->FindMixAd(placementId);
    ShowBackground(false);
}

void AdMixViewView::SetRetryParams(int seconds, int count) {
    m_RetryDuration = seconds;
    m_RetryCount = count;
}

void AdMixViewView::ShowAd(int x, int y, int position) {
    if (!HasInterface()) return;
    Place(x, y, position);
    DoShowAd();
}

void AdMixViewView::SetMixViewAdPosY(int x, int y, int position) {
    if (!HasInterface()) return;
    Place(x, y, position);
    m_Ad->SyncPosition();
}

void AdMixViewView::HideAd() {
    if (!HasInterface()) return;
    // A pending try would otherwise bring the ad back after it was hidden.
    Timer::CancelAndClear(m_RetryTimer);
    m_Ad->Hide();
    ShowBackground(false);
}

bool AdMixViewView::IsAdTimeShowable() const { return m_Ad && m_Ad->IsTimeShowable(); }

int AdMixViewView::AppropDifferScreenY(int y) {
    const Handle<UIRoot> root = UIMgr::S()->uiRoot();
    const Vector2 screen = Engine::Screen::GetSize();
    // Only the tall screens have a notch to keep clear of.
    if (screen.y > 2 * screen.x) y -= Base::ToInt(Engine::UIRect::Ensure(root->panelRoot())->GetOffsetMax().y);
    // Scales canvas units to pixels by width: on a 1080 pixel wide screen with a reference width
    // of 720, a y of 100 becomes 150.
    return Base::ToInt(static_cast<float>(y) * screen.x / root->rootCanvas()->GetReferenceSize().x);
}

void AdMixViewView::Place(int x, int y, int position) const {
    const auto toDp = [](int pixels) { return Base::ToInt(CustomExtensions::Pixel2DP(static_cast<float>(pixels))); };
    m_Ad->Place(position, {toDp(x), toDp(AppropDifferScreenY(y))});
}

void AdMixViewView::DoShowAd() {
    Timer::CancelAndClear(m_RetryTimer);
    // The background appears before the first try and stays during the retries, whether or not an
    // ad comes.
    ShowBackground(true);
    if (TryShow() || m_RetryDuration <= 0 || m_RetryCount == 0) return;
    m_RetryTimer =
        Timer::S()->Post2Scale({this, [this](int) { TryShow(); }}, static_cast<float>(m_RetryDuration), m_RetryCount);
}

bool AdMixViewView::TryShow() {
    // The timer also calls this, so the binding is checked again at each try.
    if (!HasInterface() || !m_Ad->Show()) return false;
    // Success drops the tries that are left.
    Timer::CancelAndClear(m_RetryTimer);
    Events::Send<MixViewShowedEvent>();
    m_Ad->RecordShowTime();
    return true;
}

void AdMixViewView::ShowBackground(bool isShown) const {
    if (m_ObjViewbg) m_ObjViewbg->SetActive(isShown);
}

}  // namespace Pellam
