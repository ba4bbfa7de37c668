/*
 * Plays a script against the game in one process, or in several when the script asks for restarts.
 * main parses the options into Settings, and Run sets up the application and driver and plays from
 * a given line. For a restart, Run notes the new start time and the next line, and Restart
 * replaces the process with a fresh one that gets the settings as options and the script on
 * standard input.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "base/File.h"
#include "base/Format.h"
#include "base/TemporaryFolder.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Time.h"
#include "game/Register.h"
#include "platform/ads/PlaceholderAd.h"
#include "tools/drive/Driver.h"

namespace {

struct Settings {
    std::string script;
    // Empty stands for a new temporary folder, which Run fills in here so that a restart keeps
    // using it.
    std::filesystem::path data;
    std::uint32_t seed = 1;
    std::string start;
    std::string size;
    std::string scene;
    bool render = false;

    // What a restart tells the next process, whose script then comes on standard input.
    int resumeLine = 0;
    // Whether the folder should be deleted at the end. It is handed on, so that the process that
    // finishes the run does so.
    bool dataIsTemporary = false;
    Platform::AdAnswer adAnswer = Platform::AdAnswer::Reward;
};

std::string ReadScript(const Settings& settings) {
    // After a restart the script comes from standard input even if a path was given, so the run
    // goes on with the text it began with.
    if (settings.script == "-" || settings.resumeLine > 0) return {std::istreambuf_iterator<char>(std::cin), {}};
    std::optional<std::string> script = Base::ReadFile(settings.script);
    if (!script) throw std::runtime_error("it can't be read");
    return *std::move(script);
}

// Replaces this process, so whoever started it sees one run.
[[noreturn]] void Restart(const Settings& settings, std::string_view script) {
    const int input = memfd_create("script", 0);
    // pwrite leaves the file's position at 0, so the next process reads from the beginning; after
    // a plain write it would stand at the end. A partial write counts as a failure.
    if (input < 0 || pwrite(input, script.data(), script.size(), 0) != std::ssize(script) ||
        dup2(input, STDIN_FILENO) < 0) {
        throw std::runtime_error("the script can't be handed on");
    }
    // If standard input was closed, the new file may itself have got descriptor 0, and closing it
    // would lose the script.
    if (input != STDIN_FILENO) close(input);

    // The link gives the running program itself, whatever name or folder it was started from.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe"),
                                   "--data",
                                   settings.data,
                                   "--seed",
                                   std::to_string(settings.seed),
                                   "--start",
                                   settings.start,
                                   "--resume-line",
                                   std::to_string(settings.resumeLine)};
    if (!settings.size.empty()) words.push_back("--size=" + settings.size);
    if (!settings.scene.empty()) words.push_back("--scene=" + settings.scene);
    if (settings.render) words.emplace_back("--render");
    if (settings.dataIsTemporary) words.emplace_back("--data-is-temporary");
    // Asks for the answer in force now, not the one in settings, which is only what this process
    // began with.
    words.push_back("--ad-answer=" + Base::ToString(Platform::GetAdAnswer()));
    words.push_back(settings.script);

    // execv needs a null at the end, and the pointers lead into words, which must not change from
    // here on.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Returns only if it fails.
    execv(arguments.front(), arguments.data());
    throw std::runtime_error("the game can't be started again");
}

Engine::ApplicationOptions MakeOptions(const Settings& settings) {
    Engine::ApplicationOptions options = Drive::Driver::GetDefaultOptions(settings.data);
    options.seed = settings.seed;
    if (!settings.size.empty()) options.SetSize(settings.size);
    if (!settings.start.empty()) options.simulatedStart = Base::DateTime::Parse(settings.start);
    // Reached for a date that can't be parsed, as Parse then leaves the option empty.
    if (!options.simulatedStart) throw std::runtime_error("--start takes YYYY-MM-DD HH:MM:SS");
    return options;
}

void Run(Settings settings) {
    const std::string script = ReadScript(settings);
    // Declared before the application, so the folder is deleted after the application is gone.
    std::optional<Base::TemporaryFolder> temporary;
    // Takes over the folder that the process before the restart handed on, while the next line
    // makes a new one if none was named.
    if (settings.dataIsTemporary) temporary.emplace(settings.data);
    if (settings.data.empty()) settings.data = temporary.emplace().GetPath();
    settings.dataIsTemporary = temporary.has_value();

    Engine::Application application(MakeOptions(settings));
    Drive::Driver driver(application, std::cout);
    Torvane::Game::RegisterGame();
    driver.SetDrawEveryFrame(settings.render);
    Platform::SetAdAnswer(settings.adAnswer);
    driver.Boot(settings.scene);

    // Lines count from 1, and 0 means that this isn't a resumed run.
    const Drive::Ending ending = driver.Play(script, std::max(settings.resumeLine, 1));
    // A killed game gets no chance to quit properly, so what follows sees only what it had saved
    // by then.
    if (!ending.kill) {
        application.Quit();
        driver.CheckLog();
    }
    if (ending.restartAfter) {
        // The simulated clock goes on from where it stood, plus the pause that the script asked
        // for.
        settings.start = Engine::Time::Now().AddSeconds(*ending.restartAfter).ToString();
        settings.resumeLine = ending.nextLine;
        // Success never returns here, so no destructor runs and the temporary folder stays for the
        // next process.
        Restart(settings, script);
    }
    if (ending.kill) {
        // _exit runs no destructors, so the folder has to be deleted by hand first.
        temporary.reset();
        _exit(EXIT_SUCCESS);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App cli("Plays Torvane from a script, with no display and on a simulated clock. See docs/testing.md.",
                 "torvane-drive");
    cli.add_option("script", settings.script, "The script, or - for standard input")->required();
    cli.add_option("--data", settings.data, "The data folder (default: a temporary one)")->option_text("DIR");
    cli.add_option("--seed", settings.seed, "The seed of every generator (default: 1)")->option_text("N");
    cli.add_option("--start", settings.start, "The date and time at the start")->option_text("\"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--size", settings.size, "The window's size (default: 540x960)")->option_text("WxH");
    cli.add_option("--scene", settings.scene, "Load this scene in place of booting the game")->option_text("NAME");
    cli.add_flag("--render", settings.render, "Draw every frame");
    // An empty group keeps an option out of the help. This one and the two after it are meant for
    // Restart.
    cli.add_option("--resume-line", settings.resumeLine)->group("");
    cli.add_option("--ad-answer", settings.adAnswer)->group("");
    cli.add_flag("--data-is-temporary", settings.dataIsTemporary)->group("");
    Engine::RefuseBlankValues(cli);

    try {
        cli.parse(argc, argv);
        Run(settings);
        // The handlers below go from the narrowest type to the widest: a request for help is also
        // a CLI::Error, and that is also a std::exception.
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    } catch (const CLI::Error& error) {
        std::fprintf(stderr, "torvane-drive: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvane-drive: %s: %s\n", settings.script.c_str(), error.what());
    }
    return EXIT_FAILURE;
}
