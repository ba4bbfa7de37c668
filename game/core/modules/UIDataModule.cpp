#include "game/core/modules/UIDataModule.h"

#include "game/core/UIID.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIIds.h"

namespace Torvane::Game {
namespace {

enum class Instances { One, Many };

// The closed instances that wait, hidden, for the next opening.
constexpr int kKeepNone = 0;
constexpr int kKeepOne = 1;

void AddPanel(EnumKey id, const char* path, int cacheCount = kKeepNone, Instances instances = Instances::One) {
    UIDataTable::AddPanelData(id, nullptr, path, instances == Instances::One, cacheCount);
}

}  // namespace

void UIDataModule::InitUIPath() { PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Resources/UI/Panels/{0}"; }

void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    UIDataTable::SetABMode(false);
    AddPanel(UIID::LogoPanel, "LogoPanel/LogoPanel");
    AddPanel(UIID::SplashPanel, "LogoPanel/SplashPanel");
    AddPanel(UIID::TestPanel, "TestPanel/TestPanel");
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    UIDataTable::SetABMode(true);
    AddPanel(EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", kKeepOne);
    AddPanel(EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", kKeepOne);
    AddPanel(EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel");
    AddPanel(EngineUI::GuideHandPanel, "Guide/GuideHandPanel");
    AddPanel(EngineUI::MaskPanel, "Common/MaskPanel", kKeepOne);
    AddPanel(EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", kKeepOne);
    AddPanel(SDKUI::AdDisplayer, "Common/AdDisplayer", kKeepOne, Instances::Many);
    AddPanel(UIID::GuideButtonClickPanel, "Panels/Guide/GuideButtonClickPanel");
    AddPanel(UIID::MyGuideWordsPanel, "Panels/Guide/MyGuideWordsPanel");
    AddPanel(UIID::GuideWordsPanel, "GamePanel/GuidePanel/GuideWordsPanel");
    AddPanel(UIID::WorldUIPanel, "GamePanel/WorldUIPanel/WorldUIPanel");
    AddPanel(EngineUI::RatePanel, "GamePanel/RatePanel");
    // Not kept once closed, so that its bundle closes, and its large pictures leave memory until the next change of
    // scene.
    AddPanel(UIID::LoadingPanel, "GamePanel/LoadingPanel/LoadingPanel");
    AddPanel(UIID::SettingPanel, "GamePanel/SettingPanel/SettingPanel");
    AddPanel(UIID::GameSettingPanel, "GamePanel/SettingPanel/GameSettingPanel");
    AddPanel(UIID::GamingPanel, "GamePanel/GamingPanel/GamingPanel");
    AddPanel(UIID::KillTipsPanel, "GamePanel/GamingPanel/KillTipsPanel");
    AddPanel(UIID::TopInfoPanel, "GamePanel/HomePanel/TopInfoPanel");
    AddPanel(UIID::HomePanel, "GamePanel/HomePanel/HomePanel");
    AddPanel(UIID::IdlePanel, "GamePanel/HomePanel/IdlePanel");
    AddPanel(UIID::UnlockWeaponPanel, "GamePanel/WeaponPanel/UnlockWeaponPanel");
    AddPanel(UIID::ChooseWeaponPanel, "GamePanel/WeaponPanel/ChooseWeaponPanel");
    AddPanel(UIID::WeaponSystemPanel, "GamePanel/WeaponPanel/WeaponSystemPanel");
    AddPanel(UIID::BossTipsPanel, "GamePanel/BossTipsPanel/BossTipsPanel");
    AddPanel(UIID::GetCoinPanel, "GamePanel/GetCoinPanel/GetCoinPanel");
    AddPanel(UIID::TestGuidePanel, "GamePanel/TestGuidePanel/TestGuidePanel");
    AddPanel(UIID::TestGuideAlaphPanel, "GamePanel/TestGuidePanel/TestGuideAlaphPanel");
    AddPanel(UIID::OfflineRewardsPanel, "GamePanel/OfflineRewardsPanel/OfflineRewardsPanel");
    AddPanel(UIID::DoubleSpeedPanel, "GamePanel/DoubleSpeedPanel/DoubleSpeedPanel");
    AddPanel(UIID::DoubleIncomePanel, "GamePanel/DoubleIncomePanel/DoubleIncomePanel");
    AddPanel(UIID::StorePanel, "GamePanel/StorePanel/StorePanel");
    AddPanel(UIID::DrawConfirmPanel, "GamePanel/StorePanel/DrawConfirmPanel");
    AddPanel(UIID::StartBattlePanel, "GamePanel/StartBattlePanel/StartBattlePanel");
    AddPanel(UIID::UpgradePropPanel, "GamePanel/UpgradePropPanel/UpgradePropPanel");
    AddPanel(UIID::UpgradePropStarPanel, "GamePanel/UpgradePropPanel/UpgradePropStarPanel");
    AddPanel(UIID::UpgradePropStarSuccessPanel, "GamePanel/UpgradePropPanel/UpgradePropStarSuccessPanel");
    AddPanel(UIID::WarehousePanel, "GamePanel/WarehousePanel/WarehousePanel");
    AddPanel(UIID::FallSettlementPanel, "GamePanel/FallPanel/FallSettlementPanel");
    AddPanel(UIID::VictoryPanel, "GamePanel/GameResultPanel/VictoryPanel");
    AddPanel(UIID::DefeatedPanel, "GamePanel/GameResultPanel/DefeatedPanel");

    // These lie over other panels without covering them.
    UIDataTable::MarkPassive(UIID::MainPanel);
    UIDataTable::MarkPassive(UIID::WorldUIPanel);
}

}  // namespace Torvane::Game
