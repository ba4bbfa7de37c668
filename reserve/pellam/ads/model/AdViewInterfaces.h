#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include "reserve/pellam/ads/model/AdInterface.h"

namespace Pellam {

// An interface whose ad stays on screen. It shows its dearest unit that hasn't failed, and chooses again when one
// does.
class AdViewInterface : public AdInterface {
public:
    bool ShowAd(const std::string& rewardID) override;
    void HideAd() override;
    void OnAdLoadFailed() override;
    virtual void SelectAd2Show() = 0;

protected:
    // Makes the best unit the current one and hides the old. False when it was the current one already.
    bool SwitchToBestHandler();

    std::shared_ptr<AdHandler> m_CurrentHandler;
    bool m_IsViewShown = false;
};

// A banner is refreshed every half minute, and a unit that takes more than five seconds to load counts as failed.
class AdBannerInterface : public AdViewInterface {
public:
    static constexpr float MAX_DISPLAY_DURATION = 120;
    static constexpr float REFRESH_DURATION = 30;

    void SelectAd2Show() override;
    void SyncAdPosition() override;
    void HideAd() override;

protected:
    bool isLogEnable() const override { return false; }

private:
    void StartCheckTimeTick();
    void OnCheckTick(int tick);

    int m_RefreshTickTimer = Timer::kNone;
    int m_CheckTickTimer = Timer::kNone;
    float m_RefreshTime = -1;
};

class AdNativeInterface : public AdViewInterface {
public:
    void SelectAd2Show() override;
};

}  // namespace Pellam
