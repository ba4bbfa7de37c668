/*
 * Checks the log that a run keeps in a folder: how earlier logs are moved down, how its size is
 * bounded, and how it takes lines from several threads. While a RunLog lives, lines sent to
 * Base::Console end up in its file. The tests read the files back once the log is destroyed, or
 * after a Flush while it is still open.
 */
#include "engine/app/RunLog.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "tests/support/Paths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// A missing file gives a text that no check expects, so it shows in the failure's message.
std::string Read(const fs::path& file) { return Base::ReadFile(file).value_or("(missing)"); }

std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A folder is listed in no set order. Sorted, the digits come before the letters, so
    // torvane.1.log stands ahead of torvane.log.
    std::ranges::sort(names);
    return names;
}

TEST(RunLog, EachStartMovesTheEarlierRunsDownAndDropsTheOldest) {
    const fs::path folder = Testing::TempFolder() / "logs";
    fs::create_directories(folder);
    // One that a build keeping more runs left behind, and a file of the player's own.
    ASSERT_TRUE(Base::WriteFileSafely(folder / "torvane.9.log", "old"));
    ASSERT_TRUE(Base::WriteFileSafely(folder / "torvane.notes.log", "mine"));

    for (int run = 1; run <= 7; ++run) {
        // The log ends with each pass, so its file is closed before the next start moves it.
        const RunLog log(folder, "Torvane 9.9");
        Base::Console::Info(Base::Format("this is run {0}", run));
    }

    // Of seven runs the last five are left. The stray number 9 is gone, while the file whose
    // middle part is no number stays.
    EXPECT_THAT(Files(folder), testing::ElementsAre("torvane.1.log", "torvane.2.log", "torvane.3.log", "torvane.4.log",
                                                    "torvane.log", "torvane.notes.log"));
    for (int runsAgo = 0; runsAgo < RunLog::kKeptRuns; ++runsAgo) {
        const std::string text = Read(RunLog::PathOf(folder, runsAgo));
        EXPECT_THAT(text, StartsWith("Torvane 9.9, started 20"));
        // The log of 0 runs ago holds run 7, and that of 4 runs ago holds run 3.
        EXPECT_THAT(text, HasSubstr(Base::Format(" [info] this is run {0}\n", 7 - runsAgo)));
        // The heading and one message, so no run has added to another's file.
        EXPECT_EQ(std::ranges::count(text, '\n'), 2) << text;
    }
    EXPECT_EQ(Read(folder / "torvane.notes.log"), "mine");
}

TEST(RunLog, ARunWritesNoMoreThanItsBoundAndSaysSo) {
    const fs::path folder = Testing::TempFolder();
    {
        const RunLog log(folder, "Torvane", 400);
        for (int line = 1; line <= 40; ++line) Base::Console::Warning(Base::Format("line {0:D2} of the test", line));
    }
    const std::string text = Read(RunLog::PathOf(folder, 0));
    // Trimmed first, as the last line break would otherwise give an empty line at the end.
    const std::vector<std::string> lines = Base::Split(Base::TrimView(text), '\n');
    ASSERT_GT(lines.size(), 3u);
    EXPECT_THAT(lines[1], testing::EndsWith(" [warning] line 01 of the test"));
    EXPECT_THAT(lines.back(), HasSubstr("The rest of this run's log is left out, as it has reached 400 bytes."));
    // The closing notice and its line break come on top of the bound, so they are taken off before
    // comparing.
    EXPECT_LE(text.size() - lines.back().size() - 1, 400u);
    // The last line before the notice still has its end, so the bound drops whole lines and cuts
    // none.
    EXPECT_THAT(lines[lines.size() - 2], HasSubstr("of the test"));
    EXPECT_THAT(text, testing::Not(HasSubstr("line 40")));
}

TEST(RunLog, ThreadedLinesAllArriveWhole) {
    const fs::path folder = Testing::TempFolder();
    RunLog log(folder, "Torvane");
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([thread] {
            for (int line = 0; line < 200; ++line)
                Base::Console::Info(Base::Format("thread {0} line {1}", thread, line));
        });
    }
    // Joined before the last line is added, so that it surely comes last.
    for (std::thread& thread : threads) thread.join();
    log.Add(Base::Severity::Error, "the end");
    // The log is still open here, so what it has taken in must be written out before the file is
    // read.
    log.Flush();

    const std::string text = Read(RunLog::PathOf(folder, 0));
    // 4 threads with 200 lines each, the heading and the last line make 802.
    EXPECT_EQ(std::ranges::count(text, '\n'), 802);
    EXPECT_THAT(text, HasSubstr(" [info] thread 3 line 199\n"));
    EXPECT_THAT(text, testing::EndsWith(" [error] the end\n"));
}

TEST(RunLog, AFolderThatCantBeWrittenIsRefused) {
    // No folder can be made beneath a regular file, whatever rights the user running the test has.
    ASSERT_TRUE(Base::WriteFileSafely(Testing::TempFolder() / "file", ""));
    EXPECT_THROW(RunLog(Testing::TempFolder() / "file" / "logs", "Torvane"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
