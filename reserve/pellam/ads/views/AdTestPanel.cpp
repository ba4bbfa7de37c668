/*
 * Lets a developer pick one ad adapter out of a list and hands the ad buttons to virtual methods.
 * OnUIInit pairs toggles with m_AllAdsAdapter by index and picks the first adapter. Each later
 * pick goes through SwitchAdapterAsIndex, which keeps the toggle, m_SelectAdapterIndex and
 * m_AdsAdapter in step and calls the subclass's hooks around the change.
 */
#include "reserve/pellam/ads/views/AdTestPanel.h"

#include "base/TypeName.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"

namespace Pellam {

void AdTestPanel::Describe(Engine::Fields<AdTestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_CloseButton", &AdTestPanel::m_CloseButton);
    fields.Required("m_OpenNativeBannerTestButton", &AdTestPanel::m_OpenNativeBannerTestButton);
    fields.Required("m_AdapterToggles", &AdTestPanel::m_AdapterToggles);
    fields.Required("m_BannerInputField", &AdTestPanel::m_BannerInputField);
    fields.Required("m_ShowBannerButton", &AdTestPanel::m_ShowBannerButton);
    fields.Required("m_HideBannerButton", &AdTestPanel::m_HideBannerButton);
    fields.Required("m_BannerStateLabel", &AdTestPanel::m_BannerStateLabel);
    fields.Required("m_InterstitialAdInputField", &AdTestPanel::m_InterstitialAdInputField);
    fields.Required("m_ShowInterstitialAdButton", &AdTestPanel::m_ShowInterstitialAdButton);
    fields.Required("m_LoadInterstitialAdButton", &AdTestPanel::m_LoadInterstitialAdButton);
    fields.Required("m_InterstitialStateLabel", &AdTestPanel::m_InterstitialStateLabel);
    fields.Required("m_RewardVideoAdInputField", &AdTestPanel::m_RewardVideoAdInputField);
    fields.Required("m_ShowRewardVideoAdButton", &AdTestPanel::m_ShowRewardVideoAdButton);
    fields.Required("m_LoadRewardVideoAdButton", &AdTestPanel::m_LoadRewardVideoAdButton);
    fields.Required("m_RewardStateLabel", &AdTestPanel::m_RewardStateLabel);
    fields.Required("m_BannerDataLabel", &AdTestPanel::m_BannerDataLabel);
    fields.Required("m_InterstitialDataLabel", &AdTestPanel::m_InterstitialDataLabel);
    fields.Required("m_RewardVideoDataLabel", &AdTestPanel::m_RewardVideoDataLabel);
}

std::string AdTestPanel::AdState2Name(AdState state) {
    switch (state) {
        case AdState::NONE: return "NONE";
        case AdState::Loading: return "Loading";
        case AdState::Loaded: return "Loaded";
        case AdState::Showing: return "Showing";
        default: return {};
    }
}

void AdTestPanel::OnUIInit() {
    // The ad buttons are bound to virtual methods through member pointers, so a click runs the
    // subclass's override.
    m_CloseButton->clicked.Add({this, &AdTestPanel::CloseSelfPanel});
    m_OpenNativeBannerTestButton->clicked.Add({this, &AdTestPanel::OnClickOpenNativeBannerTestButton});
    m_ShowBannerButton->clicked.Add({this, &AdTestPanel::OnClickShowBannerButton});
    m_HideBannerButton->clicked.Add({this, &AdTestPanel::OnClickHideBannerButton});
    m_ShowInterstitialAdButton->clicked.Add({this, &AdTestPanel::OnClickShowInterstitialAdButton});
    m_LoadInterstitialAdButton->clicked.Add({this, &AdTestPanel::OnClickLoadInterstitialAdButton});
    m_ShowRewardVideoAdButton->clicked.Add({this, &AdTestPanel::OnClickShowRewardVideoButton});
    m_LoadRewardVideoAdButton->clicked.Add({this, &AdTestPanel::OnClickLoadRewardVideoAdButton});
    // Only starting values: the fields can be edited before a button is pressed.
    m_BannerInputField->SetText("MainBanner");
    m_InterstitialAdInputField->SetText("MainInternitial");
    m_RewardVideoAdInputField->SetText("MainRewardVideo");

    for (int i = 0; i < std::ssize(m_AdapterToggles); ++i) {
        const Handle<SceneObject> toggle = m_AdapterToggles[i]->GetObject();
        // Spare toggles are hidden and get neither label nor handler. With 4 toggles and 2
        // adapters, toggles 0 and 1 are set up and 2 and 3 disappear.
        toggle->SetActive(i < std::ssize(m_AllAdsAdapter));
        if (!toggle->IsActiveSelf()) continue;
        // typeid needs the adapter itself; given the shared_ptr it would name the pointer's type.
        const IAdAdapter& adapter = *m_AllAdsAdapter[i];
        toggle->Find("Label")->GetComponent<Engine::Text>()->SetText(Base::SimpleTypeName(typeid(adapter)));
        m_AdapterToggles[i]->changed.Add({this, [this, i](bool isOn) {
                                              // Turning a toggle off is ignored, so when the
                                              // choice moves from one toggle to another only the
                                              // newly chosen one causes a switch.
                                              if (isOn) SwitchAdapterAsIndex(i);
                                          }});
    }
    // m_SelectAdapterIndex starts at -1, so index 0 counts as a change and the hooks run for the
    // first adapter too. With an empty list this returns early and m_AdsAdapter stays null.
    SwitchAdapterAsIndex(0);
}

void AdTestPanel::SwitchAdapterAsIndex(int index) {
    // The test for the same index also ends the round trip from SetOn below, whose change handler
    // may call back with the index just stored.
    if (index == m_SelectAdapterIndex || index < 0 || index >= std::ssize(m_AllAdsAdapter)) return;
    // Runs while m_AdsAdapter and m_SelectAdapterIndex still name the previous adapter, so an
    // override can clean it up. On the first pick there is none, and m_AdsAdapter is null.
    CleanPreAdAdapter();
    m_SelectAdapterIndex = index;
    // There may be more adapters than toggles; such an adapter can still be picked by index, just
    // without a toggle to light.
    if (index < std::ssize(m_AdapterToggles)) m_AdapterToggles[index]->SetOn(true);
    m_AdsAdapter = m_AllAdsAdapter[index];
    UpdateDataUI();
}

void AdTestPanel::OnClickOpenNativeBannerTestButton() { UIMgr::S()->OpenPanel(SDKUI::NativeBannerTestPanel); }

}  // namespace Pellam
