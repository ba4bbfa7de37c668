#pragma once

#include "game/Common.h"
#include "pellam/AbstractApplicationMgr.h"

namespace Torvane::Game {

// Sets up the engine and the SDK layer, and then starts the game manager.
class ApplicationMgr final : public AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[App]/ApplicationMgr";

private:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

// Where it all begins: placed in the first scene, it makes the application manager and goes.
class AppLoader final : public Engine::Component {
private:
    void OnCreate() override;
    void OnStart() override { Engine::Destroy(GetObject()); }
};

}  // namespace Torvane::Game
