#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include "pellam/ads/AdDefine.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
class TextField;
class Toggle;
}  // namespace Engine

namespace Pellam {

class IAdAdapter;

// A developer's panel for trying one ad network by hand. It picks the network; what its ad buttons do with that
// is for an application's subclass to say, which also lists the networks before OnUIInit.
class AdTestPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<AdTestPanel>& fields);
    // Empty for a failed unit.
    static std::string AdState2Name(AdState state);

    void SwitchAdapterAsIndex(int index);
    void OnClickOpenNativeBannerTestButton();

    virtual void OnClickShowBannerButton() {}
    virtual void OnClickHideBannerButton() {}
    virtual void OnClickShowInterstitialAdButton() {}
    virtual void OnClickLoadInterstitialAdButton() {}
    virtual void OnClickShowRewardVideoButton() {}
    virtual void OnClickLoadRewardVideoAdButton() {}
    // Before and after another network is picked.
    virtual void CleanPreAdAdapter() {}
    virtual void UpdateDataUI() {}

protected:
    void OnUIInit() override;

    Handle<Engine::Button> m_CloseButton;
    Handle<Engine::Button> m_OpenNativeBannerTestButton;
    std::vector<Handle<Engine::Toggle>> m_AdapterToggles;
    Handle<Engine::TextField> m_BannerInputField;
    Handle<Engine::Button> m_ShowBannerButton;
    Handle<Engine::Button> m_HideBannerButton;
    Handle<Engine::Text> m_BannerStateLabel;
    Handle<Engine::TextField> m_InterstitialAdInputField;
    Handle<Engine::Button> m_ShowInterstitialAdButton;
    Handle<Engine::Button> m_LoadInterstitialAdButton;
    Handle<Engine::Text> m_InterstitialStateLabel;
    Handle<Engine::TextField> m_RewardVideoAdInputField;
    Handle<Engine::Button> m_ShowRewardVideoAdButton;
    Handle<Engine::Button> m_LoadRewardVideoAdButton;
    Handle<Engine::Text> m_RewardStateLabel;
    Handle<Engine::Text> m_BannerDataLabel;
    Handle<Engine::Text> m_InterstitialDataLabel;
    Handle<Engine::Text> m_RewardVideoDataLabel;

    int m_SelectAdapterIndex = -1;
    std::shared_ptr<IAdAdapter> m_AdsAdapter;
    std::vector<std::shared_ptr<IAdAdapter>> m_AllAdsAdapter;
};

}  // namespace Pellam
