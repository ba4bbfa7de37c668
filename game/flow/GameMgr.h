#pragma once

#include "game/Common.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/actors/AbstractActor.h"

namespace Torvane::Game {

// Owns the game's modules for the whole run. It shows the logo while the start-up process runs, and starts gameplay
// when both are done.
class GameMgr final : public TMonoSingleton<GameMgr, AbstractModuleMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Game]/GameMgr";

    void InitGameMgr();
    // Keeps the panels clear of the notch of a very tall screen.
    void AppropriateLongScreen();

private:
    void OnActorAwake() override { ShowLogoPanel(); }
    void OnActorStart() override;

    void ShowLogoPanel();
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    void TryStartGameplay();

    int m_GameplayInitSchedule = 0;
};

}  // namespace Torvane::Game
