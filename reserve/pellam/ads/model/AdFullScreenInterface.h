#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include "pellam/ads/MixAd.h"
#include "reserve/pellam/ads/model/AdInterface.h"

namespace Pellam {

class AdFullScreenInterface;

// Keeps one network's best available ad of an interface loaded. Every three seconds it starts at most one load,
// from the dearest unit down, until one of them holds an ad.
class AdWaterfall : public Base::Tracked {
public:
    AdWaterfall(AdFullScreenInterface& adInterface, std::shared_ptr<IAdAdapter> adapter)
        : m_AdInterface(adInterface), m_AdAdapter(std::move(adapter)) {}

    const std::shared_ptr<IAdAdapter>& adAdapter() const { return m_AdAdapter; }
    void AddAdHandler(std::shared_ptr<AdHandler> handler) { m_AdHandler.push_back(std::move(handler)); }
    void Rebuild() { AdInterface::SortByEcpm(m_AdHandler); }
    // Starts the steps, which go on for the rest of the run.
    void PreLoadAd();
    // One step.
    void DoPreLoadWork();

private:
    AdFullScreenInterface& m_AdInterface;  // Its owner.
    std::shared_ptr<IAdAdapter> m_AdAdapter;
    AdInterface::HandlerList m_AdHandler;
    int m_ReloadTimer = Timer::kNone;
};

// For interstitials, rewarded videos and splash ads. It loads ahead through a waterfall for each network, and shows
// the dearest ad that is ready.
class AdFullScreenInterface : public AdInterface {
public:
    bool ShowAd(const std::string& rewardID) override;
    void PreLoadAd() override;
    void OnAdLoad(const TDAdConfig& row) override;

    // Null for no adapter, or one that was registered after this interface was set up.
    Handle<AdWaterfall> GetAdWaterfall(const std::shared_ptr<IAdAdapter>& adapter);
    int GetAlreadyLoadCount() const;
    // How many loaded ads are worth at least that much.
    int CalcualteHandlerSortInLoadedAd(int ecpm) const;

protected:
    void BeforeAdHandlerInit() override;
    void AfterAdHandlerInit() override;
    void ProcessNewAdHandler(const std::shared_ptr<AdHandler>& handler) override;

private:
    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;  // By platform index; null until first needed.
};

// For ads that the network draws natively, in the layout that ad_native_view gives under the interface's name.
class AdMixAdInterface : public AdFullScreenInterface {
public:
    // The position code that means the custom grid alone. The others are those of AdPosition.
    static constexpr int kCustomMixPos = MixAd::kCustomPosition;

    int adMixPos() const { return m_AdMixPos; }
    void SetAdMixPos(int position) { m_AdMixPos = position; }
    const std::string& adStyle() const { return m_AdStyle; }
    const std::vector<std::string>& adInteractAreas() const { return m_AdInteractAreas; }
    // In pixels; 0 leaves a side to the layout.
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    void SyncAdPosition() override;
    void HideAd() override;

protected:
    void InitInterfaceView() override;

private:
    int m_AdMixPos = 0;
    std::string m_AdStyle;
    std::vector<std::string> m_AdInteractAreas;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace Pellam
