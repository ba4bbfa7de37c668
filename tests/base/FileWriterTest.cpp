#include "base/FileWriter.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/File.h"
#include "tests/support/Paths.h"

namespace Base {
namespace {

using testing::ElementsAre;

class Answers {
public:
    FileWriter::Answer For(std::string name) {
        return [this, name](const std::optional<std::string>& error) {
            m_Names.push_back(name + (error ? " failed" : ""));
        };
    }
    std::vector<std::string> Take() { return std::exchange(m_Names, {}); }

private:
    std::vector<std::string> m_Names;
};

// The writer's thread is held in its first write, so that the others wait behind it. Only the last of those may give
// way to a newer one: the files must go through the states that they went through in the asking order.
TEST(FileWriterThreadedTest, WritesLandInOrderAndTheLastWaitingOneGivesWayToANewerForItsPath) {
    const auto folder = Testing::TempFolder();
    std::atomic<bool> held = true, holding = false;
    std::vector<std::string> landed;  // What each write brought, as it took the old file's place.
    SetWriteStepHook([&](WriteStep step) {
        while (step == WriteStep::Open && held) {
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const char* name : {"a", "b"}) {
            if (step == WriteStep::Rename && std::filesystem::exists(folder / (std::string(name) + ".tmp")))
                landed.push_back(ReadFile(folder / (std::string(name) + ".tmp")).value());
        }
        return true;
    });
    Answers answers;
    FileWriter writer;
    writer.Write(folder / "a", "a1", answers.For("a1"));
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const char* bytes : {"b1", "a2", "a3", "b2"})
        writer.Write(folder / std::string(1, bytes[0]), bytes, answers.For(bytes));
    writer.Deliver();
    EXPECT_THAT(answers.Take(), testing::IsEmpty());
    held = false;
    writer.Finish();
    SetWriteStepHook({});
    EXPECT_THAT(landed, ElementsAre("a1", "b1", "a3", "b2"));
    EXPECT_THAT(answers.Take(), ElementsAre("a1", "b1", "a3", "b2"));
    EXPECT_EQ(ReadFile(folder / "a"), "a3");
}

TEST(FileWriterThreadedTest, FailuresAndThrowingAnswersStopNoOtherAnswerAndTheEndWaitsForWhatWasAsked) {
    const auto folder = Testing::TempFolder();
    Answers answers;
    {
        FileWriter writer;
        writer.Write(folder / "kept", "old");
        writer.Wait();
        SetWriteStepHook([](WriteStep step) { return step != WriteStep::Sync; });
        writer.Write(folder / "kept", "new", answers.For("new"));
        writer.Wait();
        SetWriteStepHook({});
        writer.Write(folder / "thrown", "bytes",
                     [](const auto&) { throw std::runtime_error("The answer's own fault"); });
        writer.Write(folder / "last", "last", answers.For("last"));
        writer.Finish();
        writer.Write(folder / "unanswered", "bytes", answers.For("unanswered"));
    }
    EXPECT_EQ(ReadFile(folder / "kept"), "old");
    EXPECT_EQ(ReadFile(folder / "unanswered"), "bytes");
    EXPECT_THAT(answers.Take(), ElementsAre("new failed", "last"));
}

// The parent's writes stay its own: the child neither makes them nor waits for them. It forks while the parent's
// thread waits in its first write, holding nothing that the child would need.
TEST(FileWriter, AForkedChildStartsWithNoWrites) {
    const auto folder = Testing::TempFolder();
    const pid_t parent = getpid();
    std::atomic<bool> held = true, holding = false;
    SetWriteStepHook([&](WriteStep step) {
        while (step == WriteStep::Open && held && getpid() == parent) {
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    FileWriter writer;
    writer.Write(folder / "parent's first", "1");
    writer.Write(folder / "parent's second", "2");
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const pid_t child = fork();
    if (child == 0) {
        bool written = false;
        writer.Write(folder / "child's", "3", [&](const std::optional<std::string>& error) { written = !error; });
        writer.Finish();
        _exit(written && !std::filesystem::exists(folder / "parent's second") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    held = false;
    writer.Finish();
    SetWriteStepHook({});
    EXPECT_EQ(ReadFile(folder / "parent's first"), "1");
    EXPECT_EQ(ReadFile(folder / "parent's second"), "2");
    EXPECT_EQ(ReadFile(folder / "child's"), "3");
}

}  // namespace
}  // namespace Base
