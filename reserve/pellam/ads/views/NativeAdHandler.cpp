/*
 * Keeps a native ad's load state and passes each arriving part on to the bound views through one
 * signal per part.
 */
#include "reserve/pellam/ads/views/NativeAdHandler.h"

#include "engine/ui/UIRect.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void NativeAdHandler::Describe(Engine::Fields<NativeAdHandler>& fields) {
    fields.Optional("m_AdName", &NativeAdHandler::m_AdName);
    fields.Optional("m_AdUnitID", &NativeAdHandler::m_AdUnitID);
}

void NativeAdHandler::LoadAd() {
    CleanCurrentAD();
    // Set before LoadAdInner, so a subclass that reports its texts from within that call ends up
    // Loaded, not back at Loading.
    m_AdState = AdState::Loading;
    LoadAdInner();
}

void NativeAdHandler::Bind(const LoadListener& textLoadL, const LoadListener& iconLoadL,
                           const LoadListener& coverImageL) {
    On_AdTextLoadFinish.Add(textLoadL);
    On_AdIconLoadFinish.Add(iconLoadL);
    On_AdCoverImageLoadFinsh.Add(coverImageL);
    ++m_RefCount;
}

// Takes the same three listeners as Bind; calls must pair up to keep m_RefCount right.
void NativeAdHandler::UnBind(const LoadListener& textLoadL, const LoadListener& iconLoadL,
                             const LoadListener& coverImageL) {
    On_AdTextLoadFinish.Remove(textLoadL);
    On_AdIconLoadFinish.Remove(iconLoadL);
    On_AdCoverImageLoadFinsh.Remove(coverImageL);
    --m_RefCount;
}

void NativeAdHandler::OnTextLoadFinish() {
    // Texts alone make the ad Loaded, before listeners hear of it; pictures don't change the
    // state.
    m_AdState = AdState::Loaded;
    On_AdTextLoadFinish(*this);
}

void NativeAdHandlerPanel::Open() {
    if (adRoot) return;
    adRoot = SceneObject::Create("NativeAdHandler", UIMgr::S()->uiRoot()->panelRoot()->GetParent());
    Engine::UIRect::Ensure(adRoot);
}

}  // namespace Pellam
