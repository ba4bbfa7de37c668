#include <fmt/format.h>

#include <chrono>

#include "base/File.h"
#include "base/TemporaryFolder.h"
#include "bench/Budget.h"
#include "bench/FrameBench.h"
#include "bench/InChild.h"
#include "engine/Application.h"
#include "game/Register.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/tables/TableModule.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/tables/TableMgr.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Torvane::Game;

constexpr int kEntries = 200'000;
// A line that a change must not cross: the load took 1.33 to 1.83 s on three cores that builds keep off, as the
// machine's load swung.
constexpr double kMostSeconds = 2.5;

// A record whose list of items has grown long, each entry with every field that the game writes.
std::string MakeLongSave() {
    std::string json = R"({"strCoins":"987654","propDatas":{"saveDatas":[)";
    for (int entry = 0; entry < kEntries; ++entry) {
        if (entry > 0) json += ',';
        json += fmt::format(R"({{"id":{},"count":1,"lv":3,"clip":0,"star":1,"type":9,"maxLv":20,"firstShow":true}})",
                            101010100 + entry % 1000);
    }
    return json + "]}}";
}

struct Figures {
    double seconds = 0;
    bool loaded = false;
};

// Reads, deciphers and binds the record as the start of gameplay does, on the shipped tables.
Figures MeasureLoad() {
    const Base::TemporaryFolder data;
    Engine::Application application(Drive::Driver::GetDefaultOptions(data.GetPath()));
    RegisterGame();
    ResMgr::S()->InitResMgr();
    TableModule::InitPreLoadTableMetaData();
    TableMgr::S()->ReloadAll();
    if (!Base::WriteFileSafely(PlayerInfoMgr::dataFilePath(), CipherConfig::Load()->Encrypt(MakeLongSave()))) {
        throw std::runtime_error("The save can't be written");
    }

    const auto start = std::chrono::steady_clock::now();
    PlayerInfoMgr::Load();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A record that couldn't be read would be a fresh one, with the starting coins.
    return {seconds, PlayerInfoMgr::data()->GetCoins() == 987654};
}

void LoadLongSave(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Figures> figures = Bench::InChild(MeasureLoad);
        if (!figures || !figures->loaded) return state.SkipWithError("the save wasn't loaded");
        Bench::Report({fmt::format("Save of {} items, loading, s", kEntries), figures->seconds, kMostSeconds});
        state.SetIterationTime(figures->seconds);
    }
}
BENCHMARK(LoadLongSave)->Apply(Bench::AsFrameBenchmark);

}  // namespace
