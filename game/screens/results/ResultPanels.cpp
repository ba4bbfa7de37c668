/*
 * Ends a shooting battle with a popup that shows a chest picture, reports the outcome to analytics
 * and waits for one click. The shared base wires the button and supplies the steps, while the
 * victory and defeat panels choose the chest quality, event names and level in OnOpen. The result
 * is fixed at construction and travels on to the settlement as its argument.
 */
#include "game/screens/results/ResultPanels.h"

#include "engine/app/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/results/ChestQuality.h"
#include "game/tables/TDLevel.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {

void BattleResultPanel::Describe(Engine::Fields<BattleResultPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &BattleResultPanel::m_Atlas);
    fields.Required("m_BtnOpen", &BattleResultPanel::m_BtnOpen);
    fields.Required("m_ImgIcon", &BattleResultPanel::m_ImgIcon);
    fields.Optional("m_Guide", &BattleResultPanel::m_Guide);
    fields.Optional("m_ObjAds", &BattleResultPanel::m_ObjAds);
}

void BattleResultPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnOpen->clicked.Add({this, &BattleResultPanel::OnClickOpen});
}

void BattleResultPanel::ShowChest(int quality) {
    if (const auto color = ChestColor(quality)) m_ImgIcon->SetSprite(FindSprite(Format("bx_{0}@2x", *color)));
}

void BattleResultPanel::Report(const std::string& battleEvent, const std::string& resultEvent, int level) {
    const std::string levelText = Base::ToString(level);
    // The cast drops the fraction: a battle of 83.9 seconds is sent as "83".
    const std::string seconds = Base::ToString(static_cast<int>(FpsBattleData::S()->levelPassTime));
    DataAnalysisMgr::S()->CustomEventDic(battleEvent, {{"battlelv", levelText}, {"time", seconds}});
    DataAnalysisMgr::S()->CustomEvent(resultEvent, levelText);
}

void BattleResultPanel::OnClickOpen() {
    // Without this test, a second click in the same frame would ask for the settlement again.
    if (!hasOpen()) return;  // A closed panel lasts until the end of the frame.
    UIMgr::S()->OpenPanel(UIID::FallSettlementPanel, Args{m_Result});
    CloseSelfPanel();
}

void VictoryPanel::OnOpen() {
    BattleResultPanel::OnOpen();
    // One number serves two ends: at 8, the chest comes from the row fetched for 8, but the level
    // sent is 7. A defeat at 8 is sent as 8.
    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    ShowChest(TDLevelTable::GetData(day)->quality());
    Report("play_map_battle_victory", "play_victory", day - 1);
}

void DefeatedPanel::OnOpen() {
    BattleResultPanel::OnOpen();
    ShowChest(kDefeatChestQuality);
    Report("play_map_battle_defeated", "play_defeated", PlayerInfoMgr::data()->currentIdleLevel);
    Engine::Prefs::SetInt("first_lose", 1);
}

}  // namespace Torvane::Game
