/*
 * Shows the day and opens the coin, weapon and shop screens, hiding the buttons for offers that
 * the player hasn't reached. The button states are worked out from the record at opening, then
 * again when progress or experience events arrive.
 */
#include "game/screens/home/HomePanel.h"

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

// Either brings the free coins.
constexpr int kFirstFreeCoinDay = 3;
constexpr int kFirstFreeCoinLevel = 5;

}  // namespace

void HomePanel::Describe(Engine::Fields<HomePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &HomePanel::m_Atlas);
    fields.Required("m_BtnAdCoin", &HomePanel::m_BtnAdCoin);
    fields.Required("m_BtnChooseWeapon", &HomePanel::m_BtnChooseWeapon);
    fields.Required("m_TxtMapLevel", &HomePanel::m_TxtMapLevel);
    fields.Required("m_BtnShop", &HomePanel::m_BtnShop);
}

void HomePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    // The handlers capture nothing and look up the UI manager at the click, so they don't depend
    // on this panel.
    m_BtnAdCoin->clicked.Add([] { UIMgr::S()->OpenPanel(UIID::GetCoinPanel); });
    m_BtnChooseWeapon->clicked.Add([] { UIMgr::S()->OpenPanel(UIID::ChooseWeaponPanel); });
    m_BtnShop->clicked.Add([] { UIMgr::S()->OpenPanel(UIID::StorePanel); });
}

void HomePanel::OnOpen() {
    AbstractPanel::OnOpen();
    UpdateOffers();
    RegisterEvent<StageProgressEvent>({this, [this](const StageProgressEvent&) { UpdateFreeCoins(); }});
    RegisterEvent<PlayerExpEvent>({this, [this](const PlayerExpEvent&) { UpdateOffers(); }});
    m_TxtMapLevel->SetText(Format("Day.{0}", PlayerInfoMgr::data()->currentIdleLevel));
}

void HomePanel::UpdateFreeCoins() {
    const GameData& data = *PlayerInfoMgr::data();
    // Day 3 is enough at level 1, and so is level 5 on day 1, but day 2 at level 4 hides the
    // button.
    m_BtnAdCoin->Object().SetActive(data.currentIdleLevel >= kFirstFreeCoinDay ||
                                    data.currentPlayerLevel >= kFirstFreeCoinLevel);
}

void HomePanel::UpdateOffers() {
    // IdlePanel tests the same constant for its own shop button, so changing it moves both.
    m_BtnShop->Object().SetActive(PlayerInfoMgr::data()->currentIdleLevel >= kFirstShopDay);
    UpdateFreeCoins();
}

}  // namespace Torvane::Game
