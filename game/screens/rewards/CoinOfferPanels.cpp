/*
 * Pays coins from two popups, one offering them for a video and one for the time spent away. Both
 * fix the amount when they open, show it, and end in PayCoins, which credits, saves and then sees
 * the popup off. The video callbacks carry their own copy of the amount and a handle to the panel,
 * so payment doesn't depend on the panel's survival. Offline earnings also pass through a shared
 * claim, which stops the plain and the doubled payment from both going through.
 */
#include "game/screens/rewards/CoinOfferPanels.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {
namespace {

using BigIntToShortHelper::BigToShortString;

// The coins are paid whether or not their popup is still there to see them off, and saved at once: the player has
// watched a video or waited for them, and the offline earnings' time away is already stamped off on disk, so a crash
// before the next timed save would lose those for good.
void PayCoins(const BigInteger& coins, Handle<PopupPanel> popup) {
    // Must come before the save, or the file would be written without the coins.
    PropMgr::S()->AddPropByType(Define::PropType::Coin, coins);
    PlayerInfoMgr::Save();
    AudioMgr::S()->PlaySound("sound_coin");
    if (!popup) return;
    // The coins fly from the popup's position, which is read before the popup starts to hide.
    if (const auto worldUI = WorldUIPanel::S()) worldUI->AllocateCoinUIRandom(popup->Object().GetPosition());
    popup->HideSelfWithAnim();
}

}  // namespace

void GetCoinPanel::Describe(Engine::Fields<GetCoinPanel>& fields) {
    fields.Inherit<PopupPanel>();
    fields.Required("m_BtnClose", &GetCoinPanel::m_BtnClose);
    fields.Required("m_BtnGet", &GetCoinPanel::m_BtnGet);
    fields.Required("m_TxtCoin", &GetCoinPanel::m_TxtCoin);
    fields.Required("m_TxtTime", &GetCoinPanel::m_TxtTime);
}

void GetCoinPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &GetCoinPanel::OnClickBack});
    m_BtnGet->clicked.Add({this, &GetCoinPanel::OnClickGet});
}

void GetCoinPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    GameData& data = *PlayerInfoMgr::data();
    // Worked out once per opening and kept, so that the sum shown is the sum paid even if the
    // level changes during the video.
    m_AddCoin = ValueExtensions::IdleBattleCoin(data.currentIdleLevel, false, false) * data.CreateAdCoinCount();
    m_TxtCoin->SetText(BigToShortString(m_AddCoin));
    // Sets the button and the timer at once, so that neither shows its state from an earlier
    // opening.
    OnUpdate();
}

void GetCoinPanel::OnUpdate() {
    // Read anew each frame, so the button returns by itself when the wait runs out. Button and
    // timer are never shown together.
    const int seconds = PlayerInfoMgr::data()->GetFreeCoinTime();
    const bool isWaiting = seconds > 0;
    m_BtnGet->Object().SetActive(!isWaiting);
    m_TxtTime->Object().SetActive(isWaiting);
    // The hours are a fixed 00, so the form suits waits of less than an hour: 754 seconds read
    // 00:12:34.
    if (isWaiting) m_TxtTime->SetText(Format("00:{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

void GetCoinPanel::OnClickGet() {
    AdsMgr::S()->PlayRewardAd("OnClickGetAdsCoin", [coins = m_AddCoin, panel = Handle(this)](bool) {
        // Done before PayCoins, whose save then covers this change as well as the coins.
        PlayerInfoMgr::data()->CleanAdCoinCount();
        PayCoins(coins, panel);
    });
}

void OfflineRewardsPanel::Describe(Engine::Fields<OfflineRewardsPanel>& fields) {
    fields.Inherit<PopupPanel>();
    fields.Required("m_BtnClose", &OfflineRewardsPanel::m_BtnClose);
    fields.Required("m_BtnGet", &OfflineRewardsPanel::m_BtnGet);
    fields.Required("m_BtnGetDouble", &OfflineRewardsPanel::m_BtnGetDouble);
    fields.Required("m_TxtOfflineRewards", &OfflineRewardsPanel::m_TxtOfflineRewards);
    fields.Required("m_TxtOfflineTime", &OfflineRewardsPanel::m_TxtOfflineTime);
    fields.Required("m_OfflineTimeProgress", &OfflineRewardsPanel::m_OfflineTimeProgress);
}

void OfflineRewardsPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &OfflineRewardsPanel::OnClickBack});
    m_BtnGet->clicked.Add({this, &OfflineRewardsPanel::OnClickGet});
    m_BtnGetDouble->clicked.Add({this, &OfflineRewardsPanel::OnClickGetDouble});
}

void OfflineRewardsPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    // Without a time there is nothing to work out, and an earlier claim stays as it was.
    if (args.empty()) return;
    const int seconds = std::min(args.Get<int>(0), Define::MAX_OFFLINE_TIME);
    const BigInteger coins = ValueExtensions::OfflineCoin(PlayerInfoMgr::data()->currentIdleLevel, seconds);
    // A paid claim is replaced, not reset: a video callback still holding the old one keeps
    // finding it paid. An unpaid claim of 500 coins stands when 20 are worked out, but gives way
    // to 800.
    if (!HasUnpaidClaim()) {
        m_Claim = std::make_shared<Claim>();
    } else if (coins < m_OfflineCoin) {
        return;  // A short break must not cost the player the earnings of the long one before it.
    }

    m_OfflineCoin = coins;
    m_TxtOfflineRewards->SetText(BigToShortString(coins));
    m_TxtOfflineTime->SetText(Format("{0}/{1}Min", seconds / 60, Define::MAX_OFFLINE_TIME / 60));
    // The cast comes before the division, since whole numbers would give 0 for any time below the
    // maximum.
    m_OfflineTimeProgress->SetFillAmount(static_cast<float>(seconds) / Define::MAX_OFFLINE_TIME);
}

void OfflineRewardsPanel::OnClickGet() {
    if (HasUnpaidClaim()) Pay(*m_Claim, m_OfflineCoin, this);
}

void OfflineRewardsPanel::OnClickGetDouble() {
    // Spares the player a video that could no longer pay anything.
    if (!HasUnpaidClaim()) return;
    AdsMgr::S()->PlayRewardAd(
        "OnClickGetDoubleOfflineRewards",
        [claim = m_Claim, coins = m_OfflineCoin * 2, panel = Handle(this)](bool) { Pay(*claim, coins, panel); });
}

void OfflineRewardsPanel::Pay(Claim& claim, const BigInteger& coins, Handle<OfflineRewardsPanel> panel) {
    // The flag is set before the coins are paid, and the first caller wins. If the plain button is
    // clicked while a video is pending, the video's callback finds true and pays nothing.
    if (!std::exchange(claim.isPaid, true)) PayCoins(coins, panel);
}

}  // namespace Torvane::Game
