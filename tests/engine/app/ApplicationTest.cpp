/*
 * Checks the application from outside and from within. The Program tests start it as a process of
 * its own and judge it by its exit status, its error output and the files it leaves. The fixture's
 * tests drive an application inside the test process, one frame for each Step, and look at
 * preferences, input and the viewport between frames. Tests that need a fully started program poll
 * its error output for a known log line before they send a signal. The write hook that some tests
 * set outlives a single write, so those tests take it off again themselves.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/stat.h>

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Text.h"
#include "base/Zip.h"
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

// The drivers are set through env, so they hold for the child alone and the test's own environment
// stays as it is. The options follow the program in the order given.
std::vector<std::string> Offscreen(const fs::path& program, const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", program};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

using Entries = std::map<std::string, std::string>;

// The real package's entries, to be changed into a damaged one.
Entries ReadRealPackage() {
    const auto zip = Base::ZipReader::Open(Testing::BuildFolder() / "torvane.obb");
    Entries entries;
    for (const std::string& name : zip->GetNames()) entries[name] = zip->Read(name).value();
    return entries;
}

// A zip with two entries of one name, which no zip writer makes: a stand-in name of the same length is put right after.
std::string WithTwice(const Entries& entries, const std::string& name) {
    std::string standIn = name;
    standIn.back() = '~';
    Entries written = entries;
    written[standIn] = entries.at(name);
    const fs::path file = TempFolder() / "twice.zip";
    EXPECT_TRUE(Base::WriteZip(file, written));
    std::string bytes = Base::ReadFile(file).value();
    // A zip holds each name twice, beside the entry's data and in the directory at its end, so
    // every occurrence is replaced. Equal lengths keep the offsets and name lengths in the zip
    // true, and the checksums cover the data and not the names.
    for (std::size_t at; (at = bytes.find(standIn)) != std::string::npos;) bytes.replace(at, name.size(), name);
    return bytes;
}

// Packages that pass every checksum, but lack what the game needs or hold names that lead elsewhere, with the reason
// that each is refused for.
std::vector<std::pair<std::string, Entries>> DamagedPackages(const Entries& real) {
    const std::string firstCatalogue = "assets/Assets/audio/asset_bindle_config.bin";
    // The map is sorted by name, so this also tells at once if the real package no longer holds
    // this catalogue, on which several cases below rest.
    EXPECT_EQ(real.begin()->first, firstCatalogue);
    const auto renamed = [&real](const std::string& from, const std::string& to) {
        Entries entries = real;
        // The right side runs first: the entry is taken out under its old name, then put in under
        // the new one. The old name has to be there, as an empty node has no mapped value.
        entries[to] = entries.extract(from).mapped();
        return entries;
    };
    const auto without = [&real](const std::string& name) {
        Entries entries = real;
        // A name that the package doesn't hold would leave it whole, and the case would then test
        // nothing.
        EXPECT_EQ(entries.erase(name), 1) << name;
        return entries;
    };
    Entries overwritten = real;
    // Eight bytes are replaced by eight, so the size stays. The zip is written from these bytes
    // afterwards, so its checksum fits the damage and only reading the catalogue can find it.
    overwritten[firstCatalogue].replace(40, 8, "damaged!");
    return {
        {"the entry ../escaped has an unsafe name", renamed(firstCatalogue, "../escaped")},
        {"the entry /assets/config/Level.txt has an unsafe name",
         renamed("assets/config/Level.txt", "/assets/config/Level.txt")},
        {"the entry assets\\config\\Level.txt has an unsafe name",
         renamed("assets/config/Level.txt", "assets\\config\\Level.txt")},
        {"it lacks assets/config/Level.txt", without("assets/config/Level.txt")},
        {"no catalogue lists assets/Assets/audio/audio.bundle", without(firstCatalogue)},
        {"it lacks assets/Assets/audio/audio.bundle, which " + firstCatalogue + " lists",
         without("assets/Assets/audio/audio.bundle")},
        {"its catalogue " + firstCatalogue + " can't be read", overwritten},
    };
}

// The cases are gathered first, as commands paired with a text that their error output must hold,
// and all are run in one loop at the end.
TEST(Program, ABadStartEndsWithOneLineAndChangesNoFile) {
    const fs::path game = Testing::BuildFolder() / "torvane";
    // Each case gets a copy of the program in a folder of its own, since the program is to find
    // the package that lies beside it, or none in the folder "alone".
    const auto copyInto = [&game](const std::string& folder) {
        fs::create_directory(TempFolder() / folder);
        fs::copy_file(game, TempFolder() / folder / "torvane");
        return TempFolder() / folder / "torvane";
    };
    // One flipped bit in the middle is damage enough, while the size stays the same.
    std::string package = Base::ReadFile(Testing::BuildFolder() / "torvane.obb").value();
    package[package.size() / 2] ^= 1;
    // The folder isn't there before this write. The later copyInto finds it in place, which
    // create_directory doesn't take for an error.
    ASSERT_TRUE(Base::WriteFileSafely(TempFolder() / "damaged/torvane.obb", package));
    // Held until the test ends, so that a program started on the same folder finds it taken.
    const DataFolder inUse(TempFolder() / "in use");

    // The first command goes without Offscreen, so it looks for a real display. A blank value is
    // tried as an empty argument and as whitespace after the equals sign.
    std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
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

    const Entries real = ReadRealPackage();
    // The seven packages go into the folders repacked1 to repacked7, so that none overwrites
    // another before the loop below runs them.
    for (int number = 0; const auto& [reason, entries] : DamagedPackages(real)) {
        const std::string folder = "repacked" + std::to_string(++number);
        const fs::path program = copyInto(folder);
        ASSERT_TRUE(Base::WriteZip(program.parent_path() / "torvane.obb", entries)) << reason;
        // The reason is matched together with what stands before it, so a package refused on other
        // grounds fails the case.
        cases.emplace_back(Offscreen(program), "is damaged: " + reason);
    }
    const fs::path twice = copyInto("twice");
    ASSERT_TRUE(Base::WriteFileSafely(twice.parent_path() / "torvane.obb", WithTwice(real, "assets/config/Level.txt")));
    cases.emplace_back(Offscreen(twice), "is damaged: it has two entries named assets/config/Level.txt");

    for (const auto& [command, reason] : cases) {
        Process process(command);
        EXPECT_EQ(process.Wait(), 1) << reason;
        EXPECT_THAT(process.GetErrors(), testing::HasSubstr(reason));
        // One line break means one line: neither a log nor a second message may come with the
        // reason.
        EXPECT_EQ(std::ranges::count(process.GetErrors(), '\n'), 1) << process.GetErrors();
    }
    // No refused start may have made the test's data folder or put a file into the folder in use.
    EXPECT_FALSE(fs::exists(Testing::DataFolder()));
    EXPECT_TRUE(fs::is_empty(inUse.GetPath()));
}

TEST(Program, SignalsQuitCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process process(Offscreen(Testing::BuildFolder() / "torvane", {"--size", "180x320"}));
        // The signal has to find a program that is up, so this waits for a line of its log, for up
        // to 6000 times 10 ms, a minute. If the line never comes, the signal is sent all the same
        // and the checks below decide.
        for (int tries = 0; tries < 6000 && !Base::Contains(process.GetErrors(), "Init[GameMgr]"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        process.Signal(signal);
        // A program that left the signal to its default action would be ended by it, with no exit
        // status of 0.
        EXPECT_EQ(process.Wait(), 0) << process.GetErrors();
    }
}

// A display of the test's own, away from the user's screen.
class VirtualDisplay {
public:
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output once it takes connections, so tests that run side by side don't clash.
    VirtualDisplay() : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24"}) {
        // The line break comes after the number, so once it is there the number is complete.
        for (int tries = 0; tries < 3000 && !Base::Contains(m_Server.GetOutput(), "\n"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // An output of "99" and a line break gives ":99". If the server never answered, the name
        // is a bare ":", which the test checks for.
        m_Name = ":" + Base::Trim(m_Server.GetOutput());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    // Asked to end, so that it clears its socket and lock away.
    ~VirtualDisplay() {
        m_Server.Signal(SIGTERM);
        m_Server.Wait();
    }

    const std::string& GetName() const { return m_Name; }

private:
    Process m_Server;
    std::string m_Name;
};

// How a child process ended, with all it wrote to its standard error.
struct Ending {
    int status = -1;  // The exit status, 128 plus the signal that ended it, or -1 while it still ran after a minute.
    std::string errors;
};

// Starts the application in a real window, in a process of its own, with a fault planted once its first frame's
// programs are being compiled, and ends as the game's main does: with the line, and every static destroyed.
Ending StartWithFault(const std::string& display) {
    // Not a file: the child removes the test's folder as its statics go.
    int errors[2];
    // Without a pipe the default Ending goes back, whose status of -1 fails the test. The flag
    // closes both ends in programs that are started from here, as one that kept the writing end
    // would hold the reading open.
    if (pipe2(errors, O_CLOEXEC) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
#ifdef __SANITIZE_ADDRESS__
        // The display's own libraries keep blocks to the end, which the leak checker would add to the line.
        __lsan_disable();
#endif
        // From here on all that the child prints as an error, by its own code or by a library,
        // goes into the pipe.
        dup2(errors[1], STDERR_FILENO);
        // The child has its own copy of the environment, so these changes don't reach the tests
        // that follow.
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        try {
            // The exception leaves the constructor, so what was already built is taken down on the
            // way to the catch, and no Application ever exists.
            const Application application({.dataFolder = Testing::DataFolder(),
                                           .package = Testing::BuildFolder() / "torvane.obb",
                                           .lastStartStep = [] { throw std::runtime_error("a planted fault"); }});
        } catch (const std::exception& error) {
            std::fprintf(stderr, "torvane: %s\n", error.what());
        }
        // Unlike _exit, this runs the destructors of statics, which is the part under test. It
        // also keeps the child from returning into the test runner and going on with the tests
        // there.
        std::exit(EXIT_FAILURE);
    }
    // The parent's copy of the writing end must go, or the last read below would wait for ever for
    // more.
    close(errors[1]);
    Ending ending;
    for (int tries = 0; tries < 6000; ++tries) {
        // Asked without blocking, so that a child that hangs is noticed after a minute and doesn't
        // hold up the tests.
        if (int status = 0; waitpid(child, &status, WNOHANG) == child) {
            // A child ended by signal 11 gives 139, which can't be mistaken for EXIT_FAILURE.
            ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child that hangs is killed and then waited for, so that it isn't left as a zombie. The
    // status stays -1.
    if (ending.status < 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::array<char, 4096> block;
    // The pipe keeps what the child wrote after it has gone. A count of 0 means that the end is
    // reached and no writer is left, and a negative one is an error; both end the loop.
    for (ssize_t count; (count = read(errors[0], block.data(), block.size())) > 0;)
        ending.errors.append(block.data(), count);
    close(errors[0]);
    return ending;
}

// The thread that compiles the first frame's programs in GL was still at it when the process ended, which crashed
// it most times, or left it hanging.
TEST(Program, AStartThatFailsInItsWindowEndsWithItsLine) {
    const VirtualDisplay display;
    ASSERT_NE(display.GetName(), ":");
    // The outcome hangs on the timing of threads, so one good start proves little.
    for (int start = 0; start < 5; ++start) {
        const Ending ending = StartWithFault(display.GetName());
        EXPECT_EQ(ending.status, EXIT_FAILURE) << ending.errors;
        // The whole output is compared, so a crash report or a library's complaint fails the test
        // too.
        EXPECT_EQ(ending.errors, "torvane: a planted fault\n");
    }
    EXPECT_FALSE(fs::exists(Testing::DataFolder() / "prefs.json"));
}

TEST(Program, KeepsTheLogsOfItsLastRunsInTheDataFolder) {
    const fs::path data = TempFolder() / "data";
    // Both runs share a data folder, so the second must move the first one's log aside to
    // torvane.1.log. Each run is waited for, as a folder still in use would have the next start
    // refused.
    for (int run = 0; run < 2; ++run) {
        Process process(Offscreen(Testing::BuildFolder() / "torvane", {"--size", "180x320", "--data", data}));
        for (int tries = 0; tries < 6000 && !Base::Contains(process.GetErrors(), "Init[GameMgr]"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        process.Signal(SIGTERM);
        ASSERT_EQ(process.Wait(), 0) << process.GetErrors();
    }
    for (const fs::path& log : {data / "logs/torvane.log", data / "logs/torvane.1.log"}) {
        // A missing log reads as empty and so fails the check of its first line.
        const std::string text = Base::ReadFile(log).value_or("");
        EXPECT_TRUE(text.starts_with("Torvane " + std::string(App::GetVersion()) + ", started ")) << text;
        EXPECT_THAT(text, testing::HasSubstr(" [info] Init[GameMgr]\n"));
    }
}

TEST_F(ApplicationTest, PreferencesAreOnDiskByTheEndOfTheFrame) {
    Prefs::SetInt("whole", 3);
    // Set as a real number although it is whole, to see that the file keeps the two kinds apart.
    Prefs::SetFloat("real", 3);
    Prefs::SetString("text", "a \"quoted\"\nline");
    Step();
    // Set after the frame's end, so it must be missing from the file.
    Prefs::SetInt("unsaved", 1);

    // Opening the file again replaces the values in memory, so the checks below see only what was
    // on disk.
    Prefs::Open(Testing::DataFolder() / "prefs.json");
    EXPECT_EQ(Prefs::GetInt("whole"), 3);
    EXPECT_EQ(Prefs::GetFloat("real"), 3);
    // A value of the other kind isn't converted: the given default comes back.
    EXPECT_EQ(Prefs::GetInt("real", -1), -1);
    EXPECT_EQ(Prefs::GetString("text"), "a \"quoted\"\nline");
    EXPECT_FALSE(Prefs::Has("unsaved"));
}

// The file writer is held up in each write, as a busy disk would hold it.
TEST_F(ApplicationTest, WhatIsSavedOnPauseIsOnDiskWhenThePauseIsDone) {
    Base::SetWriteStepHook([](Base::WriteStep step) {
        // The delay makes sure that a pause which didn't wait for the writer would be over before
        // the file is in place.
        if (step == Base::WriteStep::Sync) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    Prefs::SetInt("key", 1);
    m_App.Suspend(1);
    // Read before the wait below, which would give a late write the time to finish and hide the
    // failure.
    const std::optional<std::string> saved = Base::ReadFile(Testing::DataFolder() / "prefs.json");
    Base::FileWriter::Shared().Wait();
    Base::SetWriteStepHook({});
    EXPECT_THAT(saved.value_or(""), testing::HasSubstr("\"key\": 1"));
}

TEST_F(ApplicationTest, AFailedWriteOfThePreferencesIsTriedAgain) {
    ExpectError("Can't write");
    // A hook that returns false makes the write fail at that step.
    Base::SetWriteStepHook([](Base::WriteStep) { return false; });
    Prefs::SetInt("key", 1);
    Step();
    Base::SetWriteStepHook({});
    // Nothing sets a preference after the failure, so only a second try at the same write can
    // bring the file about.
    EXPECT_TRUE(StepUntil([] { return fs::exists(Testing::DataFolder() / "prefs.json"); }));
}

TEST_F(ApplicationTest, DamagedPreferencesAreKept) {
    const fs::path file = Testing::DataFolder() / "prefs.json";
    int number = 0;
    // In turn: an empty file, one cut short, JSON that is no object, and an object with a value
    // that is no preference.
    for (const std::string damaged : {"", "{\"a\": 1", "[1]", "{\"a\": {}}"}) {
        ASSERT_TRUE(Base::WriteFileSafely(file, damaged));
        Prefs::Open(file);
        EXPECT_FALSE(Prefs::Has("a"));
        // Each damaged file is moved to a new number, 1 to 4, with its bytes unchanged.
        EXPECT_EQ(Base::ReadFile(file.string() + ".unreadable" + std::to_string(++number)), damaged);
    }
}

TEST_F(ApplicationTest, ANumberTooLargeInThePreferencesReadsAsTheDefault) {
    const fs::path file = Testing::DataFolder() / "prefs.json";
    // Both numbers are beyond what a double holds, about 1.8e308. Each is left out with a line in
    // the log, while the other values are kept and the file isn't set aside. The same digits in
    // quotes are plain text.
    ASSERT_TRUE(Base::WriteFileSafely(file, R"({"big": 1e400, "whole": 3, "real": -1e999, "text": "1e400"})"));
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("big", 7), 7);
    EXPECT_FALSE(Prefs::Has("big"));
    EXPECT_EQ(Prefs::GetFloat("real", 2), 2);
    EXPECT_EQ(Prefs::GetInt("whole"), 3);
    EXPECT_EQ(Prefs::GetString("text"), "1e400");
    EXPECT_EQ(m_Log.Count("too large to read"), 2);
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable1"));
}

// Nothing but a regular file is read: a FIFO would hold up the start for ever, and a device would fill the memory.
TEST_F(ApplicationTest, PreferencesThatAreNoFileAreKeptAside) {
    const fs::path file = Testing::DataFolder() / "prefs.json";
    // Puts in place a FIFO, a link to an endless device, or a file of a little over 20 MiB. The
    // last is well-formed JSON, so its size alone can be what is held against it.
    const auto make = [&](int kind) {
        if (kind == 0) return mkfifo(file.c_str(), 0600) == 0;
        if (kind == 1) return fs::create_symlink("/dev/zero", file), true;
        return Base::WriteFileSafely(file, "{\"a\": \"" + std::string(20 << 20, 'a') + "\"}");
    };
    for (int kind = 0; kind < 3; ++kind) {
        ASSERT_TRUE(make(kind));
        Prefs::Open(file);
        EXPECT_FALSE(Prefs::Has("a"));
        const fs::path kept = file.string() + ".unreadable" + std::to_string(kind + 1);
        // The status is that of the link itself. Following it would find /dev/zero and say nothing
        // about whether the link was moved.
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kind;
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << kind;
        EXPECT_TRUE(m_Log.Has("The preferences can't be read, as it is")) << kind;
    }
}

TEST_F(ApplicationTest, ATapWithinOneFrameIsNotLost) {
    Input::QueuePointerPress({1, 1});
    Input::QueuePointerMove({4, 5});
    Input::QueuePointerRelease();
    // The first frame takes the press alone, at its own position. The move and the release wait
    // for the second, where the pointer has gone from (1, 1) to (4, 5), a delta of (3, 4).
    Step();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerDown());
    EXPECT_EQ(Input::GetPointerPosition(), Vector2(1, 1));
    Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerDown());
    EXPECT_EQ(Input::GetPointerDelta(), Vector2(3, 4));
}

TEST_F(ApplicationTest, APressIsLetGoWhenTheWindowIsLeft) {
    Input::QueuePointerPress({1, 1});
    Step();
    // No release is queued: leaving the window has to bring it about by itself.
    m_App.Suspend(1);
    Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerDown());
    Input::QueuePointerMove({4, 5});
    Step();
    EXPECT_FALSE(Input::IsPointerDown()) << "moving the mouse on its return drags nothing";
}

TEST_F(ApplicationTest, AWideWindowHasBarsAtTheSides) {
    m_App.Resize(1000, 800);
    // At a height of 800 the picture is 600 wide, so 400 are left over, 200 on each side.
    EXPECT_EQ(Screen::GetViewport(), (Rect{200, 0, 600, 800}));
}

}  // namespace
}  // namespace Engine
