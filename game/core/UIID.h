#pragma once

#include <optional>
#include <string_view>

namespace Torvane::Game {

// The game's panels. The panel registry in content gives each its template.
enum class UIID {
    LogoPanel = 0,
    SplashPanel = 1,
    GuideWordsPanel = 2,
    LoadingPanel = 3,
    WorldUIPanel = 4,
    GamingPanel = 5,
    KillTipsPanel = 6,
    HomePanel = 7,
    IdlePanel = 8,
    TopInfoPanel = 9,
    MainPanel = 10,  // Reserved: it has no template.
    SettingPanel = 11,
    GameSettingPanel = 12,
    TestPanel = 13,
    GuideButtonClickPanel = 14,
    TestGuidePanel = 15,
    TestGuideAlaphPanel = 16,
    MyGuideWordsPanel = 17,
    SimpleGuideHandPanel = 18,       // Reserved: it has no template.
    MyGuideUpgradeButtonPanel = 19,  // Reserved: it has no template.
    DefeatedPanel = 20,
    GameVictoryPanel = 21,  // Reserved: it has no template.
    VictoryPanel = 22,
    UnlockWeaponPanel = 23,
    ChooseWeaponPanel = 24,
    WeaponSystemPanel = 25,
    BossTipsPanel = 26,
    GetCoinPanel = 27,
    OfflineRewardsPanel = 28,
    DoubleSpeedPanel = 29,
    DoubleIncomePanel = 30,
    FallSettlementPanel = 31,
    StorePanel = 32,
    DrawConfirmPanel = 33,
    StartBattlePanel = 34,
    UpgradePropPanel = 35,
    UpgradePropStarPanel = 36,
    UpgradePropStarSuccessPanel = 37,
    WarehousePanel = 38,
};

// The ends of the range, for what lists every id by name. A new id goes at the end, and moves kLastUIID to it.
inline constexpr UIID kFirstUIID = UIID::LogoPanel;
inline constexpr UIID kLastUIID = UIID::WarehousePanel;

std::string_view EnumeratorName(UIID id);
std::optional<UIID> FindUIID(std::string_view name);

}  // namespace Torvane::Game
