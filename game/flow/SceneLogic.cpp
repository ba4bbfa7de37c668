#include "game/flow/SceneLogic.h"

#include "game/core/EventID.h"
#include "game/core/Events.h"
#include "game/core/UIID.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

void Close(std::initializer_list<UIID> panels) {
    for (const UIID panel : panels) UIMgr::S()->ClosePanelAsUIID(panel);
}

void SetTopBarGaming(bool isGaming) {
    if (const Handle<TopInfoPanel> topBar = TopInfoPanel::S()) topBar->SetGamingState(isGaming);
}

}  // namespace

void SceneBoots::OnSceneLoaded(const Args& /*args*/) {
    Events::Send<SceneLoadedEvent>();
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
}

void SceneHome::OnSceneLoaded(const Args& /*args*/) {
    m_Ctrller->RegisterEvts();
    Close({UIID::BossTipsPanel});
    UIMgr::S()->OpenPanel(UIID::IdlePanel);
    UIMgr::S()->OpenPanel(UIID::WorldUIPanel);
    UIMgr::S()->OpenTopPanel(UIID::TopInfoPanel);
    Close({UIID::LoadingPanel});
}

void SceneHome::OnSceneClean() {
    m_Ctrller->UnRegisterEvts();
    Close({UIID::HomePanel, UIID::IdlePanel, UIID::BossTipsPanel});
    // A tutorial step can lead to battle over the top of these, and they would go on hiding it.
    Close({UIID::WarehousePanel, UIID::StorePanel, UIID::UpgradePropPanel, UIID::UpgradePropStarPanel});
}

void SceneFps::OnSceneLoaded(const Args& /*args*/) {
    m_Ctrller->RegisterEvts();
    SetTopBarGaming(true);
    Close({UIID::BossTipsPanel, UIID::LoadingPanel});
}

void SceneFps::OnSceneClean() {
    m_Ctrller->UnRegisterEvts();
    if (const Handle<WorldUIPanel> worldUI = WorldUIPanel::S()) worldUI->HideEnemyHp();
    SetTopBarGaming(false);
    Close({UIID::GamingPanel, UIID::DefeatedPanel, UIID::VictoryPanel, UIID::GameSettingPanel, UIID::BossTipsPanel,
           UIID::KillTipsPanel});
}

}  // namespace Torvane::Game
