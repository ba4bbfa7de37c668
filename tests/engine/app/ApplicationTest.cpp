#include <chrono>
#include <csignal>
#include <thread>

#include "base/File.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/app/DataFolder.h"
#include "engine/app/Prefs.h"
#include "engine/app/PrefsFile.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::Process;
using Testing::TempFolder;
using ApplicationTest = Testing::EngineTest;

std::vector<std::string> Offscreen(const fs::path& program, const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", program};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

TEST(Program, ABadStartEndsWithOneLineAndChangesNoFile) {
    const fs::path game = Testing::BuildFolder() / "torvane";
    const auto copyInto = [&game](const std::string& folder) {
        fs::create_directory(TempFolder() / folder);
        fs::copy_file(game, TempFolder() / folder / "torvane");
        return TempFolder() / folder / "torvane";
    };
    std::string package = Base::ReadFile(Testing::BuildFolder() / "torvane.obb").value();
    package[package.size() / 2] ^= 1;
    ASSERT_TRUE(Base::WriteFileSafely(TempFolder() / "damaged/torvane.obb", package));
    const DataFolder inUse(TempFolder() / "in use");

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{game}, "no display"},
        {Offscreen(game, {"--fast"}), "--fast"},
        {Offscreen(game, {"--size", "540"}), "not a size"},
        {Offscreen(game, {"--size", ""}), "--size: the value is blank"},
        {Offscreen(game, {"--data", ""}), "--data: the value is blank"},
        {Offscreen(game, {"--data= \t"}), "--data: the value is blank"},
        {Offscreen(game, {"--data", "/proc/torvane"}), "can't be written"},
        {Offscreen(game, {"--data", inUse.GetPath()}), "already running"},
        {Offscreen(copyInto("alone")), "is missing"},
        {Offscreen(copyInto("damaged")), "is damaged"},
    };
    for (const auto& [command, reason] : cases) {
        Process process(command);
        EXPECT_EQ(process.Wait(), 1) << reason;
        EXPECT_THAT(process.GetErrors(), testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(process.GetErrors(), '\n'), 1) << process.GetErrors();
    }
    EXPECT_FALSE(fs::exists(Testing::DataFolder()));
    EXPECT_TRUE(fs::is_empty(inUse.GetPath()));
}

TEST(Program, SignalsQuitCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process process(Offscreen(Testing::BuildFolder() / "torvane", {"--size", "180x320"}));
        for (int tries = 0; tries < 6000 && !Base::Contains(process.GetErrors(), "Init[GameMgr]"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), 0) << process.GetErrors();
    }
}

TEST_F(ApplicationTest, PreferencesAreOnDiskByTheEndOfTheFrame) {
    Prefs::SetInt("whole", 3);
    Prefs::SetFloat("real", 3);
    Prefs::SetString("text", "a \"quoted\"\nline");
    Step();
    Prefs::SetInt("unsaved", 1);

    Prefs::Open(Testing::DataFolder() / "prefs.json");
    EXPECT_EQ(Prefs::GetInt("whole"), 3);
    EXPECT_EQ(Prefs::GetFloat("real"), 3);
    EXPECT_EQ(Prefs::GetInt("real", -1), -1);
    EXPECT_EQ(Prefs::GetString("text"), "a \"quoted\"\nline");
    EXPECT_FALSE(Prefs::Has("unsaved"));
}

TEST_F(ApplicationTest, AFailedWriteOfThePreferencesIsTriedAgain) {
    ExpectError("Can't write");
    Base::SetWriteStepHook([](Base::WriteStep) { return false; });
    Prefs::SetInt("key", 1);
    Step();
    Base::SetWriteStepHook({});
    EXPECT_TRUE(StepUntil([] { return fs::exists(Testing::DataFolder() / "prefs.json"); }));
}

TEST_F(ApplicationTest, DamagedPreferencesAreKept) {
    const fs::path file = Testing::DataFolder() / "prefs.json";
    int number = 0;
    for (const std::string damaged : {"", "{\"a\": 1", "[1]", "{\"a\": {}}"}) {
        ASSERT_TRUE(Base::WriteFileSafely(file, damaged));
        Prefs::Open(file);
        EXPECT_FALSE(Prefs::Has("a"));
        EXPECT_EQ(Base::ReadFile(file.string() + ".unreadable" + std::to_string(++number)), damaged);
    }
}

TEST_F(ApplicationTest, ATapWithinOneFrameIsNotLost) {
    Input::QueuePointerPress({1, 1});
    Input::QueuePointerMove({4, 5});
    Input::QueuePointerRelease();
    Step();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerDown());
    EXPECT_EQ(Input::GetPointerPosition(), Vector2(1, 1));
    Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerDown());
    EXPECT_EQ(Input::GetPointerDelta(), Vector2(3, 4));
}

TEST_F(ApplicationTest, AWideWindowHasBarsAtTheSides) {
    m_App.Resize(1000, 800);
    EXPECT_EQ(Screen::GetViewport(), (Rect{200, 0, 600, 800}));
}

}  // namespace
}  // namespace Engine
