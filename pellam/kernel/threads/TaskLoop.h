#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "pellam/kernel/Run.h"

namespace Pellam {

// Work that may take several passes, and may have a result for the thread that posted it.
class IThreadTask {
public:
    virtual ~IThreadTask() = default;

    // One pass. True when the task has finished.
    virtual bool Execute() = 0;
    virtual void ProcessResult() = 0;
};

// A thread's inbox, which any thread may post to. Of what is waiting, the newest runs first, and actions before
// tasks. Work for a thread other than the main one must not touch scene objects, the event bus or the timer, and an
// action for it takes no owner.
class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;

    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Run<> action) = 0;
};

class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

// Has another task process its result on the thread that runs this one.
class ResultTask final : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

    bool Execute() override;

private:
    std::shared_ptr<IThreadTask> m_Task;
};

// A task whose Execute calls SendResult when it is done, to have ProcessResult run back on the source thread.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    // The source, if there is one, must outlive the task's work. Those of ThreadMgr do.
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

protected:
    void SendResult();

private:
    IThreadHandler* m_SourceThread;
};

// The queue behind a handler. One thread drains it.
class TaskLoop final : public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    // Runs each waiting action, and one pass of each task; whether there were any. What they post waits for the next
    // drain of its kind. One that throws is logged and dropped.
    bool OnceLoop();

private:
    bool RunActions();
    bool RunTasks();

    std::mutex m_Lock;
    std::vector<Run<>> m_AddActionList;
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;  // The draining thread's own.
};

}  // namespace Pellam
