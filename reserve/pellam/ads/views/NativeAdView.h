#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include "pellam/kernel/Timer.h"
#include "pellam/ui/AbstractPanel.h"
#include "reserve/pellam/ads/views/NativeAdHandler.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Pellam {

// Draws the ad of a native handler with whichever parts its template has, and a spinner while there is none.
class NativeAdView : public Engine::Component {
public:
    static void Describe(Engine::Fields<NativeAdView>& fields);

    const std::string& adName() const { return m_AdName; }
    // Shows the ad manager's handler of that name.
    void ShowAd(const std::string& name, bool load = true);
    // Shows a handler of the application's own, or none.
    void ShowHandler(Handle<INativeAdHandler> handler, bool load = true);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind(Handle<INativeAdHandler> handler);
    void UpdateUI();
    void HideAll() const;
    void RegisterImpression(INativeAdHandler& handler) const;
    void FillTexts(const INativeAdHandler& handler) const;
    void OnTextLoad(INativeAdHandler& handler);
    void OnIconLoad(INativeAdHandler& handler);
    void OnCoverImageLoad(INativeAdHandler& handler);

    std::string m_AdName;
    bool m_AutoShowOnEnable = true;
    Handle<Engine::Text> m_TitleLabel;
    Handle<Engine::Text> m_SocialContextLabel;
    Handle<Engine::Text> m_CallToActionLabel;
    Handle<Engine::Image> m_CoverImage;
    Handle<Engine::Image> m_IconImage;
    Handle<SceneObject> m_Root;
    Handle<Engine::Button> m_ActionButton;
    Handle<SceneObject> m_LoadingAnim;
    float m_RefreshTime = 30;

    int m_Timer = Timer::kNone;
    Handle<INativeAdHandler> m_AdHandler;
};

// Opened with an ad's name and, optionally, whether to load it. It swallows the back key.
class NativeAdPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<NativeAdPanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::PROCESS_AND_BLOCK; }

protected:
    void OnPanelOpen(const Args& args) override;

private:
    Handle<NativeAdView> m_NativeAdView;
};

}  // namespace Pellam
