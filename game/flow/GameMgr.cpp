/*
 * Runs the logo panel and the start process side by side, and starts gameplay once both have
 * reported. Each one's callback raises the same counter and then tries the start, so they may
 * finish in either order.
 */
#include "game/flow/GameMgr.h"

#include "base/StartTrace.h"
#include "engine/app/App.h"
#include "engine/ui/UIRect.h"
#include "game/core/UIID.h"
#include "game/core/modules/UIDataModule.h"
#include "game/enums/Define.h"
#include "game/flow/GameplayMgr.h"
#include "game/flow/StartProcessModule.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/Log.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"

namespace Torvane::Game {

void GameMgr::InitGameMgr() {
    Log::i("Init[GameMgr]");
    AppropriateLongScreen();
}

void GameMgr::AppropriateLongScreen() {
    // Exactly twice as tall is not enough: 1080 by 2160 returns here, 1080 by 2400 goes on.
    if (Engine::Screen::GetHeight() <= 2 * Engine::Screen::GetWidth()) return;
    const Handle<Engine::UIRect> root = Engine::UIRect::Ensure(UIMgr::S()->uiRoot()->panelRoot());
    // The top offset is set, not added to, so a second call leaves the same inset.
    root->SetOffsets(root->GetOffsetMin(), {root->GetOffsetMax().x, -Define::LONG_SCREEN_OFFSET_TOP});
}

void GameMgr::OnActorStart() {
    AddMonoCom<StartProcessModule>()->SetFinishListener({this, &GameMgr::OnStartProcessFinish});
}

void GameMgr::ShowLogoPanel() {
    const Base::StartTrace::Step step("logo opens");
    UIDataModule::RegisterStaticPanel();
    UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr, Args{Run<>(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnLogoPanelFinish() {
    Base::StartTrace::Mark("the logo's time is up");
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    Base::StartTrace::Mark("the start process is done");
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    constexpr int kReportsNeeded = 2;
    // The first report brings the count to 1 and stops here, the second brings it to 2 and goes
    // on. A third would go on too, so each side must report just once.
    if (m_GameplayInitSchedule < kReportsNeeded) return;
    GameplayMgr::S()->StartGameplay();
    AdsMgr::S()->Init();
    AdsMgr::S()->InitAllAdData();
    AdsMgr::S()->PreloadAllAd();
}

}  // namespace Torvane::Game
