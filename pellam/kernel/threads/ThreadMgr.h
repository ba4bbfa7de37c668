#pragma once

#include <memory>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/threads/TaskLoop.h"

namespace Pellam {

class ThreadHandler;

// Drains the main thread's queue once a frame. Other threads reach that queue through ThreadMgr, since a component
// can go away under them.
class MainThreadHandler final : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    static constexpr std::string_view kSingletonPath = "[App]/AppLoopMgr";

    void PostTask(std::shared_ptr<IThreadTask> task) override { m_TaskLoop->PostTask(std::move(task)); }
    void PostAction(Run<> action) override { m_TaskLoop->PostAction(std::move(action)); }
    void Dump() const {}

protected:
    void OnUpdate() override { m_TaskLoop->OnceLoop(); }

private:
    friend class ThreadMgr;

    const std::shared_ptr<TaskLoop> m_TaskLoop = std::make_shared<TaskLoop>();
};

// The way to the main thread and to the one long-lived worker. Its first use must be on the main thread; after that
// any thread may post. The worker is joined when the application ends.
class ThreadMgr final : public TSingleton<ThreadMgr> {
public:
    ThreadMgr();
    ~ThreadMgr() override;

    // Reaching it is all that starting takes.
    void Init() {}

    IThreadHandler* mainThread() const { return m_MainThread.get(); }
    IThreadHandler* workThread() const;
    // The same worker, for stopping it or waiting for it.
    ThreadHandler& worker() const { return *m_WorkThread; }

private:
    std::shared_ptr<TaskLoop> m_MainThread;
    std::unique_ptr<ThreadHandler> m_WorkThread;
};

}  // namespace Pellam
