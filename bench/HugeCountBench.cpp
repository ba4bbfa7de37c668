#include <fmt/format.h>

#include <chrono>
#include <sstream>

#include "base/File.h"
#include "base/TemporaryFolder.h"
#include "bench/Budget.h"
#include "bench/FrameBench.h"
#include "bench/InChild.h"
#include "engine/Application.h"
#include "engine/app/App.h"
#include "game/Register.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Torvane::Game;

constexpr int kDigits = 1'000'000;

struct Figures {
    double homeSeconds = 0;
    double longestUpdate = 0;  // In ms.
    bool loaded = false;
};

// A save whose coin count has a million digits, which no player's can have, and no other change.
std::string MakeSave() {
    std::string coins;
    coins.reserve(kDigits);
    while (coins.size() < kDigits) coins += "1234567890";
    return fmt::format(R"({{"strCoins":"{}"}})", coins);
}

// Starts the game on that save, unlocks the first factory and lets its soldiers earn for a while: each price paid and
// each kill changes the count.
Figures PlayOnHugeCount() {
    const Base::TemporaryFolder data;
    Engine::Application application(Drive::Driver::GetDefaultOptions(data.GetPath()));
    std::ostringstream output;
    Drive::Driver driver(application, output);
    RegisterGame();
    if (!Base::WriteFileSafely(PlayerInfoMgr::dataFilePath(), CipherConfig::Load()->Encrypt(MakeSave()))) {
        throw std::runtime_error("The save can't be written");
    }

    const auto start = std::chrono::steady_clock::now();
    driver.Boot();
    driver.Play("tutorial skip\nuntil IdlePanel 600\ngone LoadingPanel 600");
    Figures figures;
    figures.homeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A save that couldn't be read would give the starting coins.
    figures.loaded = PlayerInfoMgr::data()->GetCoins() > 1000;

    Engine::App::AddSystem(Engine::Phase::Input, [&] {
        figures.longestUpdate = std::max(figures.longestUpdate, application.GetLastFrameCost().update);
    });
    driver.Play("tap BasementView.m_BtnUnlock\nwait 20");
    application.Quit();
    return figures;
}

// The start and the play with that save. The count is read, shown and saved as often as it changes.
void PlayOnMillionDigitCoins(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Figures> figures = Bench::InChild(PlayOnHugeCount);
        if (!figures || !figures->loaded) return state.SkipWithError("the game didn't reach its home on that save");
        Bench::Report(
            {"Coins of a million digits: to the home, s", figures->homeSeconds, 10, "40.8 s before it was bounded"});
        Bench::Report({"Coins of a million digits: longest update, ms", figures->longestUpdate, 50, "20.7 s before"});
        state.SetIterationTime(figures->homeSeconds);
    }
}
BENCHMARK(PlayOnMillionDigitCoins)->Apply(Bench::AsFrameBenchmark);

}  // namespace
