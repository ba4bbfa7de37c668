/*
 * Tests logging, the guarded runner, the log file with its on-screen lines, the stopwatch and the
 * memory warning. Captured log lines are compared directly, and frames and the simulated clock are
 * advanced by hand, so the expected texts and times are exact.
 */
#include <thread>

#include "base/File.h"
#include "engine/ui/DebugOverlay.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/debug/DebugLogger.h"
#include "pellam/kernel/debug/TimeDebugger.h"
#include "pellam/resources/MemoryMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Log, EachLevelLetsThroughThoseBelowIt) {
    for (int level = 0; level <= 5; ++level) {
        Testing::LogCapture log;
        Log::SetLevel(static_cast<LogLevel>(level));
        Log::e(std::runtime_error("1"));
        Log::e("{0}", 2);
        Log::w("3");
        Log::i(4);
        std::vector<std::string> wanted{"1", "2", "3", "4"};
        // Level n lets through the first n of these four lines: 1 only the exception, 2 also the
        // formatted error, 3 the warning, 4 and 5 everything.
        wanted.resize(std::min(level, 4));
        EXPECT_EQ(log.GetLines(), wanted);
    }
}

TEST(Log, BracesNeverFail) {
    Testing::LogCapture log;
    Log::i(R"({"a":{"b":1}})");
    Log::i("{0} {1} {", "one");
    EXPECT_THAT(log.GetLines(), ElementsAre(R"({"a":{"b":1}})", "one {1} {"));
}

TEST(ERunner, LogsAFailureOrHandsItBack) {
    Testing::LogCapture log;
    const auto failAtOne = [](int value) {
        // An int is not a std::exception and carries no message, hence "Unknown exception" in the
        // log.
        if (value == 1) throw 1;
    };
    std::exception_ptr except;
    EXPECT_FALSE(ERunner::Run(except, failAtOne, 1));
    EXPECT_TRUE(except);
    EXPECT_TRUE(ERunner::Run(except, failAtOne, 2));
    EXPECT_FALSE(except);
    EXPECT_FALSE(ERunner::Run(failAtOne, 1));
    EXPECT_FALSE(ERunner::Run(Pellam::Run<>()));
    EXPECT_THAT(log.GetLines(), ElementsAre("Unknown exception", "Null callback"));
}

using DebugThreaded = Testing::EngineTest;

TEST_F(DebugThreaded, TheLoggerWritesAFreshFileAndShowsTheLatestWarnings) {
    const std::filesystem::path file = Testing::DataFolder() / "outLog.txt";
    // Leaves an old file behind, so that the check below shows it is replaced and not appended to.
    ASSERT_TRUE(Base::WriteFileSafely(file, "last run\n"));
    DebugLogger::S()->InitDebuggerLog("", true, true);
    std::jthread other([] { Log::i("plain"); });
    Step();
    other.join();
    Step();
    EXPECT_EQ(Base::ReadFile(file), "plain\n");
    EXPECT_TRUE(Engine::DebugOverlay::Collect().empty());

    for (int i = 1; i <= 25; ++i) Log::w("warning {0}", i);
    const auto lines = Engine::DebugOverlay::Collect();
    // Of the 25 warnings 20 lines remain, the newest at index 19, followed by one line with a code
    // address.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[19].text, "warning 25");
    EXPECT_THAT(lines[20].text, HasSubstr("() :[0x"));
    m_App.Quit();
    EXPECT_THAT(*Base::ReadFile(file), HasSubstr("warning 25\n"));
}

using Debug = Testing::EngineTest;

TEST_F(Debug, TheLoggerKeepsLinesUntilItCanWriteThem) {
    ExpectError("Can't write");
    const std::filesystem::path folder = Testing::TempFolder() / "later";
    DebugLogger::S()->InitDebuggerLog(folder.string(), true, false);
    Log::i("early");
    // Three frames fail to write but report it once, and the line is kept until the folder exists.
    Step(3);
    EXPECT_EQ(m_Log.Count("Can't write"), 1);
    std::filesystem::create_directory(folder);
    Step();
    EXPECT_THAT(Base::ReadFile(folder / "outLog.txt").value_or(""), testing::StartsWith("early\n"));
}

TEST_F(Debug, StopwatchesNestAndShortOnesAreLeftOut) {
    TimeDebugger watch("Load");
    for (const char* name : {"a", "b", "c"}) watch.Begin(name);
    for (int i = 0; i < 4; ++i) {
        // Stopwatches end from the innermost: c after 125 ms, b after 250, a after 375. The fourth
        // End finds none open and changes nothing. Dump(125) leaves out c, so a time equal to the
        // limit counts as short; a millisecond is 10000 ticks.
        m_App.GetSimulatedClock().Advance(0.125);
        watch.End();
    }
    watch.Dump(125);
    EXPECT_EQ(m_Log.GetLines().back(),
              "Begin Dump Time Debugger :Load\n\n#      b: [PassTime:250, PassTicks:2500000]\n"
              "#      a: [PassTime:375, PassTicks:3750000]\n\nEnd Dump Time Debugger :Load");
}

TEST_F(Debug, MemoryIsReportedOnceForEachCrossing) {
    ExpectError("堆内存超标告警 ！当前堆内存使用量： 51M");
    // The first 51 warns and 60 stays silent because use is still above the limit. Falling to 40
    // and to 10 arms the warning again, so each later 51 is reported: three in all.
    for (const int64_t megabytes : {51, 60, 40, 51, 10, 51})
        MemoryMgr::S()->MonitorMemorySize({.heapUsed = megabytes << 20});
    EXPECT_EQ(m_Log.Count("堆内存"), 3);
    EXPECT_THAT(Engine::DebugOverlay::Collect().at(2).text, testing::MatchesRegex("ResLoader:[0-9]+, Res:0, AB:0"));
}

}  // namespace
}  // namespace Pellam
