/*
 * Checks the queue that runs posted work and the hand-over between the worker and the main thread.
 * A task runs once per pass until Execute returns true, while an action runs once. Work reaches
 * the worker through ThreadMgr, and results come back as work for the main thread, which runs it
 * during a simulated step.
 */
#include <atomic>

#include "pellam/kernel/threads/ThreadHandler.h"
#include "pellam/kernel/threads/ThreadMgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

struct Task : AbstractTask {
    explicit Task(std::function<bool()> pass) : pass(std::move(pass)) {}
    bool Execute() override { return pass(); }

    std::function<bool()> pass;
};

struct WhereAmI : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;

    bool Execute() override {
        executedOn = std::this_thread::get_id();
        // Hands the task to the handler given at construction, whose thread then calls
        // ProcessResult.
        SendResult();
        return true;
    }
    void ProcessResult() override { processedOn = std::this_thread::get_id(); }

    std::thread::id executedOn, processedOn;
};

TEST(TaskLoop, RunsTheNewestFirstAndDropsWhatThrows) {
    Testing::LogCapture log;
    TaskLoop loop;
    std::string order;
    loop.PostTask(std::make_shared<Task>([&, passes = 0]() mutable { return order += 't', ++passes == 3; }));
    loop.PostTask(std::make_shared<Task>([]() -> bool { throw std::runtime_error("task fails"); }));
    loop.PostAction([&] { order += 'a'; });
    loop.PostAction([] { throw std::runtime_error("action fails"); });
    loop.PostAction([&] {
        order += 'b';
        loop.PostAction([&] { order += 'c'; });
    });
    while (loop.OnceLoop()) order += '|';
    // The first pass runs b, a and t and drops both throwing items after one try. c was posted
    // during that pass, so it waits for the second, where it is the newest; t needs three passes.
    EXPECT_EQ(order, "bat|ct|t|");
    EXPECT_EQ(log.Count(" fails"), 2);
}

using WorkerThreaded = Testing::EngineTest;

TEST_F(WorkerThreaded, AResultComesBackInTheNextSimulatedFrameEvenAfterAFailure) {
    ExpectError("worker action fails");
    ThreadMgr::S()->workThread()->PostAction([] { throw std::runtime_error("worker action fails"); });
    Step();
    const auto task = std::make_shared<WhereAmI>(ThreadMgr::S()->mainThread());
    ThreadMgr::S()->workThread()->PostTask(task);
    Step();
    EXPECT_NE(task->executedOn, std::this_thread::get_id());
    EXPECT_EQ(task->processedOn, std::this_thread::get_id());
}

TEST_F(WorkerThreaded, LosesNothingThatManyThreadsPost) {
    // Created on this thread, before the posters ask for it.
    ThreadMgr::S()->Init();
    int arrived = 0;
    // Only the main thread changes arrived, so a plain int will do.
    const auto relay = [&] { ThreadMgr::S()->mainThread()->PostAction([&] { ++arrived; }); };
    {
        std::vector<std::jthread> posters;
        while (posters.size() < 4) {
            posters.emplace_back([&] {
                for (int i = 0; i < 500; ++i) ThreadMgr::S()->workThread()->PostAction(relay);
            });
        }
        Step(10);
    }
    // The posters have joined by now; this step brings in what they posted last.
    Step();
    EXPECT_EQ(arrived, 2000);
}

TEST_F(WorkerThreaded, QuittingJoinsAWorkerThatIsStillBusy) {
    // Never finishes, as the comma expression yields false.
    auto endless = std::make_shared<Task>([] { return ThreadMgr::S()->mainThread()->PostAction([] {}), false; });
    ThreadMgr::S()->workThread()->PostTask(endless);
    Step();
    m_App.Quit();
    // The worker has let go of the task, so only this reference is left.
    EXPECT_EQ(endless.use_count(), 1);
}

TEST_F(WorkerThreaded, AStoppedWorkerRefusesWork) {
    ThreadHandler worker("Spare");
    worker.SetIsRunning(false);
    worker.PostAction([] { ADD_FAILURE(); });
    EXPECT_TRUE(m_Log.Has("Work Thread Not Start."));
}

}  // namespace
}  // namespace Pellam
