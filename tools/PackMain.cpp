#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/TemporaryFolder.h"
#include "engine/app/Application.h"
#include "game/Register.h"
#include "tools/pack/Packer.h"

namespace {

int Build(const std::filesystem::path& content, const std::filesystem::path& package) {
    Pack::Packer packer(content, std::filesystem::absolute(package).parent_path() / "pack-cache");
    if (packer.Run(Pack::GetSteps(), package)) return EXIT_SUCCESS;
    for (const std::string& mistake : packer.GetMistakes()) std::fprintf(stderr, "%s\n", mistake.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Builds and checks Torvane's package.", "torvane-pack");
    cli.require_subcommand(1);

    std::filesystem::path content;
    std::filesystem::path package;
    CLI::App* build = cli.add_subcommand("build", "Pack a content folder");
    build->add_option("content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    build->add_option("package", package, "The package to write")->required();

    try {
        cli.parse(argc, argv);
        const Base::TemporaryFolder data;
        Engine::Application application({.dataFolder = data.GetPath(),
                                         .mountPackage = !*build,
                                         .simulatedStart = Base::DateTime::UnixEpoch(),
                                         .seed = 1});
        Torvane::Game::RegisterGame();
        return Build(content, package);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvane-pack: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
