/*
 * Parses the command line into the engine's options, builds the application, registers the game,
 * loads its first scene and hands control to Run, whose result becomes the exit status. An
 * exception on the way ends as one line on standard error and a failing status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Application.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/scene/Scene.h"
#include "game/Register.h"
#include "game/flow/LogoPictures.h"
#include "game/flow/PackageCheck.h"

int main(int argc, char** argv) {
    Engine::ApplicationOptions options{.checkPackage = Torvane::Game::FindPackageFault,
                                       .prepareFirstFrame = Torvane::Game::UnpackLogoPictures};
    std::string size;
    CLI::App cli("Torvane. The mouse is your finger. Escape is the back key, which no screen of the game answers.",
                 "torvane");
    cli.set_version_flag("--version", "Torvane " + std::string(Engine::App::GetVersion()));
    cli.add_option("--data", options.dataFolder, "Where the save is kept (default: ~/.local/share/torvane)")
        ->option_text("DIR");
    const CLI::Option* sizeOption =
        cli.add_option("--size", size, "The window's size (default: 540x960)")->option_text("WxH");
    Engine::RefuseBlankValues(cli);

    try {
        cli.parse(argc, argv);
        // The option tests true only when it was given, so without --size the options keep their
        // own default.
        if (*sizeOption) options.SetSize(size);
        Engine::Application application(options);
        Torvane::Game::RegisterGame();
        if (!Engine::Scenes::Load(Torvane::Game::kFirstScene)) Engine::App::Abort("The package has no first scene");
        return application.Run();
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version. It derives from std::exception, so it
        // must be caught first, or asking for help would end as a failure.
        return cli.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvane: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
