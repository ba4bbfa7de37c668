/*
 * Keeps a banner ad over an object of the scene. ShowAd binds the placement's interface, turns the
 * object's position into the banner's corner in dp, shows the ad there and fits the object's
 * rectangle to the banner's size. After that the position can be followed each frame, and the size
 * is set again when an ad loads.
 */
#include "reserve/pellam/ads/views/AdBannerView.h"

#include "base/Numeric.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/device/DisplayMetricsUtil.h"
#include "pellam/tables/AdTables.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/ads/AdModel.h"

namespace Pellam {

void AdBannerView::Describe(Engine::Fields<AdBannerView>& fields) {
    fields.Optional("m_AdPlacementName", &AdBannerView::m_AdPlacementName);
    fields.Optional("m_IsDynamicPosition", &AdBannerView::m_IsDynamicPosition);
    fields.Optional("m_AdSize", &AdBannerView::m_AdSize);
    fields.Optional("m_AutoShowOnEnable", &AdBannerView::m_AutoShowOnEnable);
    fields.Optional("m_CenterRoot", &AdBannerView::m_CenterRoot);
}

// At a scale of 3, 50 dp are 150 pixels; Pixel2DP is the inverse.
float AdBannerView::DP2Pixel(float dp) { return dp * DisplayMetricsUtil::GetScale(); }

float AdBannerView::Pixel2DP(float pixels) { return pixels / DisplayMetricsUtil::GetScale(); }

Vector3 AdBannerView::Position2ScreenPosition(Vector3 position) {
    return UIMgr::S()->uiRoot()->uiCamera()->WorldToScreen(position);
}

Vector3 AdBannerView::ScreenPosition2Position(Vector3 screenPosition) {
    return UIMgr::S()->uiRoot()->uiCamera()->ScreenToWorld(screenPosition);
}

void AdBannerView::DeleteZPosition(Handle<SceneObject> object) {
    object->SetLocalPosition({Vector2(object->GetLocalPosition()), 0});
}

void AdBannerView::ShowAd(const std::string& placementName) {
    // The old banner has to be hidden before the binding changes, since HideAd works on the
    // interface bound at that moment. An empty name means the placement already set.
    if (!placementName.empty() && placementName != m_AdPlacementName) HideAd();
    BindAdInterface(placementName.empty() ? m_AdPlacementName : placementName);
    if (m_IsShowingAd || !m_AdInterface) return;
    m_IsShowingAd = true;
    const Vector2 corner = GetBannerDPPosition();
    AdModel::S()->ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, Base::ToInt(corner.x),
                               Base::ToInt(corner.y));
    SyncViewSize();
}

void AdBannerView::HideAd() {
    if (m_AdInterface) m_AdInterface->HideAd();
    m_IsShowingAd = false;
}

void AdBannerView::BindAdInterface(const std::string& placementName) {
    // The shortcut needs a bound interface, so a placement whose lookup failed is looked up again
    // at the next call.
    if (m_AdInterface && placementName == m_AdPlacementName) return;
    // The old interface must stop reporting to this view before another takes its place.
    if (m_AdInterface) m_AdInterface->SetAdEventListener(nullptr);
    m_AdPlacementName = placementName;
    // An empty name or an unknown row leaves the view without an interface, and ShowAd then
    // returns without showing.
    const auto row = placementName.empty() ? nullptr : TDAdPlacementTable::GetData(placementName);
    m_AdInterface = row ? AdModel::S()->GetAdInterface(row->adInterface0()) : nullptr;
    if (m_AdInterface) m_AdInterface->SetAdEventListener(this);
}

void AdBannerView::SyncAdPosition() const {
    if (!m_IsShowingAd || !m_AdInterface) return;
    const Vector2 corner = GetBannerDPPosition();
    AdModel::S()->SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, Base::ToInt(corner.x),
                                    Base::ToInt(corner.y));
}

void AdBannerView::SyncViewSize() const {
    // The offset from the centre to the upper left corner, in pixels. A banner of 320 by 50 at a
    // scale of 2 gives (-320, 50).
    const Vector3 toCorner{-DP2Pixel(static_cast<float>(m_AdSize.width() / 2)),
                           DP2Pixel(static_cast<float>(m_AdSize.height() / 2)), 0};
    const Vector3 corner = ScreenPosition2Position(Position2ScreenPosition(Object().GetPosition()) + toCorner);
    // In local units the corner is half a width and half a height from the centre, hence the
    // doubling; the absolute value drops the signs of the direction.
    Engine::UIRect::Ensure(GetObject())->SetSize(2.0f * glm::abs(Vector2(Object().InverseTransformPoint(corner))));
}

Vector2 AdBannerView::GetBannerDPPosition() const {
    const Vector3 centre = Position2ScreenPosition((m_CenterRoot ? m_CenterRoot : GetObject())->GetPosition());
    // The camera's y counts up from the bottom, the banner's down from the top. On a screen 1920
    // high at a scale of 2, a centre at (540, 100) becomes (270, 910) in dp, and a banner of 320
    // by 50 gets its corner at (110, 885).
    const float fromTop = static_cast<float>(Engine::Screen::GetHeight()) - centre.y;
    return Vector2(Pixel2DP(centre.x), Pixel2DP(fromTop)) - Vector2(m_AdSize.width(), m_AdSize.height()) / 2.0f;
}

void AdBannerView::OnAdLoadEvent() {
    // A load that finishes while the banner is hidden leaves the rectangle alone.
    if (m_IsShowingAd) SyncViewSize();
}

void AdBannerView::OnEnable() {
    if (m_AutoShowOnEnable) ShowAd();
}

void AdBannerView::OnLateUpdate() {
    // Done in the late update, so that movement from the frame's ordinary updates is already
    // included.
    if (m_IsDynamicPosition) SyncAdPosition();
}

}  // namespace Pellam
