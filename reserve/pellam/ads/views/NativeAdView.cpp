/*
 * Shows a native ad's texts and pictures in the game's own UI. ShowAd finds a handler by name, and
 * ShowHandler binds to it, draws what it already has and may start a load. Parts that arrive later
 * come in through the bound listeners and fill their own widgets. While enabled with auto-show on,
 * a repeating timer runs ShowAd again.
 */
#include "reserve/pellam/ads/views/NativeAdView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/ads/AdsMgr.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/views/Spinner.h"

namespace Pellam {
namespace {

// No value hides the label and leaves its old text, while an empty string still counts as a value
// and keeps the label enabled.
void Fill(Handle<Engine::Text> label, const std::optional<std::string>& text) {
    if (!label) return;
    if (text) label->SetText(*text);
    label->SetEnabled(text.has_value());
}

void Fill(Handle<Engine::Image> image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

}  // namespace

void NativeAdView::Describe(Engine::Fields<NativeAdView>& fields) {
    fields.Optional("m_AdName", &NativeAdView::m_AdName);
    fields.Optional("m_AutoShowOnEnable", &NativeAdView::m_AutoShowOnEnable);
    fields.Optional("m_TitleLabel", &NativeAdView::m_TitleLabel);
    fields.Optional("m_SocialContextLabel", &NativeAdView::m_SocialContextLabel);
    fields.Optional("m_CallToActionLabel", &NativeAdView::m_CallToActionLabel);
    fields.Optional("m_CoverImage", &NativeAdView::m_CoverImage);
    fields.Optional("m_IconImage", &NativeAdView::m_IconImage);
    fields.Optional("m_Root", &NativeAdView::m_Root);
    fields.Optional("m_ActionButton", &NativeAdView::m_ActionButton);
    fields.Optional("m_LoadingAnim", &NativeAdView::m_LoadingAnim);
    fields.Optional("m_RefreshTime", &NativeAdView::m_RefreshTime);
}

void NativeAdView::ShowAd(const std::string& name, bool load) {
    if (name.empty()) return;
    m_AdName = name;
    const Handle<INativeAdHandler> handler = AdModel::S()->GetNativeAdHandler(name);
    // A missing handler is still passed on: ShowHandler then unbinds the previous one and falls
    // back to the loading state, so the old ad doesn't linger.
    if (!handler) Log::w("Not Find AdHandler:" + name);
    ShowHandler(handler, load);
}

void NativeAdView::ShowHandler(Handle<INativeAdHandler> handler, bool load) {
    // Binding comes before LoadAd, so no part is missed. UpdateUI also comes before it, while the
    // handler still has its old state: an ad already loaded stays visible while the next one is
    // fetched.
    Bind(handler);
    UpdateUI();
    if (!handler) return;
    if (load) handler->LoadAd();
    RegisterImpression(*handler);
}

void NativeAdView::OnCreate() {
    if (m_LoadingAnim) SpinForever(m_LoadingAnim);
}

void NativeAdView::OnEnable() {
    if (!m_AutoShowOnEnable) return;
    ShowAd(m_AdName);
    m_Timer = Timer::S()->Post2Really({this, [this](int) { ShowAd(m_AdName); }}, m_RefreshTime, Timer::kForever);
}

void NativeAdView::OnDisable() {
    // Only the widgets and the refresh timer stop here; the handler stays bound until another
    // replaces it or the view is destroyed.
    HideAll();
    Timer::CancelAndClear(m_Timer);
}

void NativeAdView::OnDestroy() {
    // The handler is left alone at application quit, when it may already be gone.
    if (!MonoSingleton::isApplicationQuit()) Bind(nullptr);
}

void NativeAdView::Bind(Handle<INativeAdHandler> handler) {
    // Built anew on each call from the same object and methods, so that UnBind is given listeners
    // matching those added earlier. Binding the same handler again is balanced: its count goes
    // from 1 to 0 and back to 1.
    const INativeAdHandler::LoadListener onText{this, &NativeAdView::OnTextLoad};
    const INativeAdHandler::LoadListener onIcon{this, &NativeAdView::OnIconLoad};
    const INativeAdHandler::LoadListener onCover{this, &NativeAdView::OnCoverImageLoad};
    if (m_AdHandler) m_AdHandler->UnBind(onText, onIcon, onCover);
    m_AdHandler = handler;
    if (m_AdHandler) m_AdHandler->Bind(onText, onIcon, onCover);
}

void NativeAdView::UpdateUI() {
    const AdState state = m_AdHandler ? m_AdHandler->adState() : AdState::NONE;
    // After a failed load whatever is on screen stays as it is.
    if (state == AdState::Failed) return;
    if (state == AdState::Loaded || state == AdState::Showing) {
        FillTexts(*m_AdHandler);
        // A picture that hasn't arrived yet is null, which keeps its image hidden until the
        // handler's event calls the same method again.
        OnIconLoad(*m_AdHandler);
        OnCoverImageLoad(*m_AdHandler);
    } else {
        HideAll();
        if (m_LoadingAnim) m_LoadingAnim->SetActive(true);
    }
}

void NativeAdView::HideAll() const {
    for (const auto& label : {m_TitleLabel, m_SocialContextLabel, m_CallToActionLabel}) Fill(label, std::nullopt);
    for (const auto& image : {m_CoverImage, m_IconImage}) Fill(image, nullptr);
    if (m_ActionButton) m_ActionButton->GetObject()->SetActive(false);
}

void NativeAdView::RegisterImpression(INativeAdHandler& handler) const {
    // The span covers just the one button, in place in this view. Without a button nothing is
    // registered.
    if (m_ActionButton) handler.RegisterGameObjectForImpression(m_Root, {&m_ActionButton, 1});
}

void NativeAdView::FillTexts(const INativeAdHandler& handler) const {
    Fill(m_TitleLabel, handler.adTitle());
    Fill(m_SocialContextLabel, handler.socialContext());
    Fill(m_CallToActionLabel, handler.callToAction());
    // The button appears only together with a label for its text. The loading animation ends with
    // the texts and doesn't wait for the pictures.
    if (m_CallToActionLabel && m_ActionButton) m_ActionButton->GetObject()->SetActive(true);
    if (m_LoadingAnim) m_LoadingAnim->SetActive(false);
}

void NativeAdView::OnTextLoad(INativeAdHandler& handler) {
    FillTexts(handler);
    // Registers again after FillTexts, when the button has been made active; the call in
    // ShowHandler may have come while it was still hidden.
    RegisterImpression(handler);
}

void NativeAdView::OnIconLoad(INativeAdHandler& handler) { Fill(m_IconImage, handler.iconSprite()); }

void NativeAdView::OnCoverImageLoad(INativeAdHandler& handler) { Fill(m_CoverImage, handler.coverImage()); }

void NativeAdPanel::Describe(Engine::Fields<NativeAdPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_NativeAdView", &NativeAdPanel::m_NativeAdView);
}

// Argument 0 is the ad's name, without which the panel closes at once. Argument 1 says whether to
// load a new ad, and counts as true when left out.
void NativeAdPanel::OnPanelOpen(const Args& args) {
    const std::optional<std::string> name = args.TryGet<std::string>(0);
    if (!name) return CloseSelfPanel();
    m_NativeAdView->ShowAd(*name, args.TryGet<bool>(1).value_or(true));
}

}  // namespace Pellam
