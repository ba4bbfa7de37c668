#pragma once

#include <condition_variable>
#include <cstdint>
#include <string>
#include <thread>

#include "pellam/kernel/threads/TaskLoop.h"

namespace Pellam {

// A thread of its own that works through what is posted to it and sleeps in between.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override { Join(); }

    const std::string& threadName() const { return m_ThreadName; }

    // Once stopped it drops work with a warning.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    // False ends the thread after its current pass, and nothing starts it again.
    bool isRunning() const;
    void SetIsRunning(bool running);
    // Stops the thread and waits for it to end.
    void Join();

    // Waits until everything posted so far has had one pass.
    void WaitForPass();

private:
    void Post(const std::function<void()>& enqueue);
    void Work();

    const std::string m_ThreadName;
    TaskLoop m_TaskLoop;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsRunning = true;
    uint64_t m_PostCount = 0;
    uint64_t m_PassedCount = 0;

    std::thread m_Thread;
};

}  // namespace Pellam
