#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include <optional>

#include "pellam/ui/AbstractPanel.h"
#include "reserve/pellam/ads/model/AdInterface.h"

namespace Engine {
class Image;
}

namespace Pellam {

class AdPlacement;
class TDAdPlacement;

// Runs one request for a full-screen ad of the generic model, as a transparent panel that blocks input meanwhile:
//
//     AdDisplayer::Builder().SetPlacementID("MainReward").SetOnAdShowResultCallback(onResult).Show("Shop");
//
// It applies the placement's rules, waits for an ad that is still loading, may follow it with a second
// interstitial, and reports exactly once, as it closes. A request for an interstitial fails 60 s after its start;
// any other after 60 s of waiting.
class AdDisplayer : public AbstractPanel, public IAdInterfaceEventListener {
public:
    class AdDisplayerBuilder {
    public:
        // Whether an ad was shown, its reward earned and the ad clicked; and the request's reward id.
        using AdShowResultDelegate = Run<bool, bool, bool, const std::string&>;

        AdDisplayerBuilder& SetPlacementID(std::string id);
        AdDisplayerBuilder& SetRewardID(std::string id);
        // Shows the ad in the no-ads mode too, where a request otherwise succeeds without one.
        AdDisplayerBuilder& SetForceShow(bool force);
        AdDisplayerBuilder& SetOnAdShowResultCallback(AdShowResultDelegate callback);
        // Opens the displayer with a copy of this. For an unknown placement it only logs, and no result follows.
        void Show(const std::string& tag = {});

        const std::string& adTag() const { return m_AdTag; }
        bool forceShow() const { return m_ForceShow; }
        const std::string& rewardID() const { return m_RewardID; }
        const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }
        std::shared_ptr<const TDAdPlacement> placementData() const;
        static int GetAdInterfaceCount() { return 2; }
        std::string GetAdInterfaceName(int index) const;

        // Analytics events, sent only for a request with a tag.
        void CustomAdTag(const std::string& state) const;
        void CustomAdTag_Complex(const std::string& state) const;
        void CustomAdTag_RequestClick() const;

    private:
        std::string m_PlacementID;
        std::string m_RewardID;
        AdShowResultDelegate m_OnAdShowResultCallback;
        bool m_ForceShow = false;
        std::string m_AdTag;
    };

    static void Describe(Engine::Fields<AdDisplayer>& fields);
    static AdDisplayerBuilder Builder() { return {}; }

    std::string currentAdName() const { return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : ""; }
    std::string adPlacementID() const override;

    // Null stops listening.
    void BindAdInterface(std::shared_ptr<AdInterface> ad);
    void ShowAD();
    // Whether the ad is showing or, with `wait`, is being waited for.
    bool ShowFullAd(const std::string& name, bool wait);
    void StartWaitAdLoading();
    void CancelWaitAdLoading();
    bool CheckSecInterShow() const;
    // Ends the request with all three results false.
    void OnAdShowFailed();
    // Ends it with the results as they stand. The panel closes in its next update.
    void TryCloseSelfPanel();

    void OnAdLoadEvent() override;
    void OnAdLoadFailedEvent() override { OnAdLoadEvent(); }
    void OnAdRewardEvent() override;
    void OnAdCloseEvent() override;
    void OnAdClickEvent() override { m_IsClickAd = true; }

protected:
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnUpdate() override;

private:
    void StartRequest();
    void FinishWithoutAd(bool isSuccess);
    void GiveUp();
    bool isInterstitialRequest() const;
    void RecordTransaction() const;

    Handle<SceneObject> m_LoadingRoot;
    Handle<Engine::Image> m_MaskImg;

    std::optional<AdDisplayerBuilder> m_Builder;
    std::shared_ptr<AdPlacement> m_Placement;
    std::shared_ptr<AdInterface> m_AdInterface;
    std::optional<AdEventArgs> m_AdArgs;
    int m_AdIndex = -1;
    int m_WaitTimer = Timer::kNone;
    int m_ErrorTimer = Timer::kNone;
    bool m_IsShowSuccess = false;
    bool m_IsRewardSuccess = false;
    bool m_IsClickAd = false;
    bool m_IsAdOnScreen = false;
    bool m_IsFinish = false;
};

}  // namespace Pellam
