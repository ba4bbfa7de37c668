#include "game/flow/SceneLogic.h"

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Stamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/UIID.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"

namespace Torvane::Game {
namespace {

// The atlases that the home's first frame draws from and no earlier frame did: its panels are made of the kit, and the
// top bar shows the icons of the props. One that it stops drawing from is only uploaded for nothing.
constexpr std::string_view kFirstHomeAtlases[] = {"Kit", "PropProp"};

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

void SceneHome::OnSceneLoading() {
    // Without a window nothing is drawn, and nothing should be decoded sooner than it would be.
    if (!Engine::Screen::HasWindow()) return;
    m_FirstAtlases.clear();
    // The engine's stamps are the shadows of the soldiers and the zombies. They and the base are plain lit meshes, and
    // the home's camera sees no farther than where the fog begins.
    Engine::FirstDraws draws{.pictures = {Engine::GetStampSprite(Engine::Stamp::Soft).GetTexture()},
                             .pixelsPerUnit = UIMgr::S()->uiRoot()->rootCanvas()->GetScaleFactor(),
                             .meshMaterials = {Engine::Material::GetDefault(Engine::Shader::Family::Lit)},
                             .isFogless = true};
    for (const std::string_view name : kFirstHomeAtlases) {
        if (auto atlas = Engine::Assets::Find<Engine::SpriteAtlas>(name)) {
            std::ranges::copy(atlas->GetPages(), std::back_inserter(draws.pictures));
            m_FirstAtlases.push_back(std::move(atlas));
        }
    }
    Engine::PrepareAhead(draws);
}

void SceneHome::OnSceneLoaded(const Args& /*args*/) {
    m_Ctrller->RegisterEvts();
    Close({UIID::BossTipsPanel});
    UIMgr::S()->OpenPanel(UIID::IdlePanel);
    UIMgr::S()->OpenPanel(UIID::WorldUIPanel);
    UIMgr::S()->OpenTopPanel(UIID::TopInfoPanel);
    Close({UIID::LoadingPanel});
    m_FirstAtlases.clear();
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
