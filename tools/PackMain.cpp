/*
 * Offers two commands: build packs a content folder into a package, and preview renders assets of
 * a built package to a PNG. main parses the options, then starts an application with a temporary
 * data folder and registers the game's and the reserve's parts before either command runs.
 * Mistakes in content are printed one to a line, while other failures arrive in main as
 * exceptions; both end in a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "base/File.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "game/Register.h"
#include "reserve/Register.h"
#include "tools/pack/Packer.h"
#include "tools/pack/model/Preview.h"

namespace {

int Build(const std::filesystem::path& content, const std::filesystem::path& package) {
    // The path is made absolute first because a bare file name has no parent. For game.obb the
    // cache is then pack-cache in the current folder.
    Pack::Packer packer(content, std::filesystem::absolute(package).parent_path() / "pack-cache");
    if (packer.Run(Pack::GetSteps(), package)) return EXIT_SUCCESS;
    for (const std::string& mistake : packer.GetMistakes()) std::fprintf(stderr, "%s\n", mistake.c_str());
    return EXIT_FAILURE;
}

// The options keep references to request and picture and fill them during parsing, after this has
// returned, so both must outlive the parse.
void AddPreviewOptions(CLI::App& preview, Pack::PreviewRequest& request, std::filesystem::path& picture) {
    // Takes several values only as one word with commas. Without the ban on extra arguments, the
    // 0,90 in "--yaw 0,90 Gun gun.png" would be followed by the names and the picture as further
    // values.
    const auto list = [&](const char* name, auto& values, const char* help) {
        return preview.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    preview
        .add_option_function<std::string>(
            "names", [&](const std::string& names) { request.names = Base::Split(names, ','); },
            "Models, templates, scenes or sprites, with commas between")
        ->required();
    preview.add_option("picture", picture, "The PNG file to write")->required();
    list("--yaw", request.yaws, "Degrees round from the front to look from");
    preview.add_option("--pitch", request.pitch, "Degrees above to look from");
    preview.add_option("--clip", request.clip, "Film this clip");
    preview.add_option("--seconds", request.seconds, "Film for this long")->check(CLI::Range(0, 60));
    preview.add_option("--frames", request.frames, "Pictures in a film")->check(CLI::Range(1, 64));
    // 640x480 is split at the x into two numbers, and the range applies to each.
    preview.add_option("--size", request.size, "WxH of each picture")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    preview.add_option("--zoom", request.zoom, "Enlarge the subject")->check(CLI::PositiveNumber);
    preview.add_option("--focus", request.focus, "Frame only this object");
    preview.add_option("--eye", request.eye, "Look from this object");
    // The three values are counted after splitting at the commas, so 1,2 is refused.
    list("--move", request.move, "X,Y,Z to move a scene's camera by")->expected(3);
    list("--show", request.show, "Objects to activate");
    list("--hide", request.hide, "Objects to deactivate");
}

int Preview(Engine::Application& application, const Pack::PreviewRequest& request,
            const std::filesystem::path& picture) {
    const std::string file = Pack::RenderPreview(application, request, std::cout).EncodePng();
    // The reason for a failed write comes back in error and reaches the user through main's
    // handler.
    if (std::string error; !Base::WriteFileSafely(picture, file, &error)) throw std::runtime_error(error);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Builds and checks Torvane's package.", "torvane-pack");
    // Exactly one command must be given, so whatever isn't build below is preview.
    cli.require_subcommand(1);

    std::filesystem::path content;
    std::filesystem::path package;
    CLI::App* build = cli.add_subcommand("build", "Pack a content folder");
    build->add_option("content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    build->add_option("package", package, "The package to write")->required();

    Pack::PreviewRequest request;
    std::filesystem::path picture;
    AddPreviewOptions(*cli.add_subcommand("preview", "Render assets of the built package"), request, picture);

    try {
        cli.parse(argc, argv);
        // Made only once the options are accepted, and before the application, which therefore
        // goes first when both are destroyed.
        const Base::TemporaryFolder data;
        // A preview needs the built package mounted, while build must do without since it is about
        // to write one. The fixed clock and seed give each run the same starting conditions.
        Engine::Application application({.dataFolder = data.GetPath(),
                                         .mountPackage = !*build,
                                         .simulatedStart = Base::DateTime::UnixEpoch(),
                                         .seed = 1});
        Torvane::Game::RegisterGame();
        // Content is also written for what the game keeps in reserve, and the tests load it.
        Torvane::RegisterReserve();
        return *build ? Build(content, package) : Preview(application, request, picture);
    } catch (const CLI::Success& request) {
        // A request for help also arrives as an exception; exit prints the text and gives the code
        // for success.
        return cli.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvane-pack: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
