/*
 * Sets the frame rate, the default tween easing, the SDK layer and the screen's wakefulness, then
 * hands over to GameMgr.
 */
#include "game/flow/ApplicationMgr.h"

#include "engine/app/App.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameMgr.h"
#include "pellam/kernel/Log.h"
#include "pellam/sdk/SDKMgr.h"

namespace Torvane::Game {

void ApplicationMgr::InitThirdLibConfig() {
    constexpr int kFramesPerSecond = 60;
    Engine::App::SetTargetFrameRate(kFramesPerSecond);
    Engine::App::SetVerticalSync(false);
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    SDKMgr::S()->Init();
}

void ApplicationMgr::InitAppEnvironment() { Engine::App::SetKeepScreenAwake(true); }

void ApplicationMgr::StartGame() { GameMgr::S()->InitGameMgr(); }

// The S() call in the log's argument is what makes the manager, so this line must stay.
void AppLoader::OnCreate() { Log::i("Init[{0}]", ApplicationMgr::S()->GetClass().name); }

}  // namespace Torvane::Game
