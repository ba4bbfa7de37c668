#include <fmt/format.h>

#include <sstream>

#include "base/File.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "bench/Budget.h"
#include "bench/FrameBench.h"
#include "bench/InChild.h"
#include "engine/audio/Mixer.h"
#include "game/Register.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

namespace {

// An update that takes longer than a frame at 60 a second makes a frame late, which a player sees as a hitch.
constexpr double kLongestUpdate = 16;

struct Longest {
    double update = 0;
    int line = 0;
};

// Plays a script up to its first restart, with sound and without its pictures. The logo before the first loading
// screen counts as loading, and so does each frame that shows the loading screen: the one whose end closes it too, as
// the scene it covered comes in.
Longest FindLongestUpdate(const std::string& name) {
    const std::string script = Base::ReadFile(TORVANE_SOURCE_DIR "/tests/scenarios/" + name).value();
    const Base::TemporaryFolder data;
    Engine::Application application(Drive::Driver::GetDefaultOptions(data.GetPath()));
    std::ostringstream output;
    Drive::Driver driver(application, output);
    Torvane::Game::RegisterGame();
    Engine::Screen::RequireGraphics();
    Engine::Mixer::UseCapture();

    Longest longest;
    int number = 0;
    // Whether the frame would show the loading screen, seen where its drawing would begin; the frame's cost is known
    // at the start of the next.
    bool showedLoading = false;
    Engine::App::AddSystem(Engine::Phase::Audio,
                           [&] { showedLoading = static_cast<bool>(Drive::Target("LoadingPanel").FindShown()); });
    Engine::App::AddSystem(Engine::Phase::Input, [&, hasStarted = false]() mutable {
        hasStarted |= showedLoading;
        const double update = application.GetLastFrameCost().update;
        if (hasStarted && !showedLoading && update > longest.update) longest = {update, number};
    });
    driver.Boot();
    for (const std::string& line : Base::Split(script, '\n')) {
        ++number;
        if (line.starts_with("restart")) break;
        if (!line.starts_with("shot")) driver.Play(line);
    }
    application.Quit();
    return longest;
}

// The hitches of a fresh process: first openings of panels, scene starts, first sounds and saves.
void TourScreens(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        double most = 0;
        for (const std::string name : {"tutorial.play", "battle.play", "store.play", "screens.play"}) {
            const std::optional<Longest> longest = Bench::InChild([&] { return FindLongestUpdate(name); });
            if (!longest) return state.SkipWithError((name + " failed").c_str());
            Bench::Report({"Longest update in " + name + ", ms", longest->update, kLongestUpdate,
                           fmt::format("at line {}; a frame at 60 a second is 16.7 ms", longest->line)});
            most = std::max(most, longest->update);
        }
        state.SetIterationTime(most / 1000);
    }
}
BENCHMARK(TourScreens)->Apply(Bench::AsFrameBenchmark);

}  // namespace
