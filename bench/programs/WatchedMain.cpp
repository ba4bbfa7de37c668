// The game in its real window, on the data folder given. It says when its first frame and its home screen have shown.
#include <iostream>

#include "base/StartTrace.h"
#include "engine/Application.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/Register.h"
#include "game/flow/LogoPictures.h"
#include "tools/drive/Target.h"

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    Engine::Application application(
        {.dataFolder = argv[1], .prepareFirstFrame = Torvane::Game::UnpackLogoPictures, .width = 540, .height = 960});
    Torvane::Game::RegisterGame();
    // When a frame begins, the one before it has been presented.
    Engine::App::AddSystem(Engine::Phase::Input, [frame = 0, isHome = false]() mutable {
        if (++frame == 2) std::cout << "frame" << std::endl;
        if (frame == 2) Base::StartTrace::Mark("the first frame is shown");
        if (isHome) return;
        isHome = Drive::Target("IdlePanel").FindShown() && !Drive::Target("LoadingPanel").FindShown();
        if (isHome) std::cout << "home" << std::endl;
    });
    return Engine::Scenes::Load(Torvane::Game::kFirstScene) ? application.Run() : EXIT_FAILURE;
}
