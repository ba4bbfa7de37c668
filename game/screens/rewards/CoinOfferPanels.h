#pragma once

#include <memory>

#include "game/widgets/PopupPanel.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// Offers coins for a video, and counts down to the next offer once one was taken.
class GetCoinPanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<GetCoinPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnUpdate() override;
    void OnClickGet();

    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnGet;
    Handle<Engine::Text> m_TxtCoin;
    Handle<Engine::Text> m_TxtTime;
    BigInteger m_AddCoin;
};

// Pays what the base earned while the player was away, or twice that for a video. It opens with [seconds away].
// The coins are paid once at most, and closing the panel forfeits them.
class OfflineRewardsPanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<OfflineRewardsPanel>& fields);

private:
    // Shared with the video's callback, which may outlive the panel.
    struct Claim {
        bool isPaid = false;
    };

    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClickGet();
    void OnClickGetDouble();
    bool HasUnpaidClaim() const { return m_Claim && !m_Claim->isPaid; }
    static void Pay(Claim& claim, const BigInteger& coins, Handle<OfflineRewardsPanel> panel);

    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnGet;
    Handle<Engine::Button> m_BtnGetDouble;
    Handle<Engine::Text> m_TxtOfflineRewards;
    Handle<Engine::Text> m_TxtOfflineTime;
    Handle<Engine::Image> m_OfflineTimeProgress;
    BigInteger m_OfflineCoin;
    std::shared_ptr<Claim> m_Claim;  // Null until it has been opened with a time.
};

}  // namespace Torvane::Game
