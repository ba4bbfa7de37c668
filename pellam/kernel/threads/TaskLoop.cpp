/*
 * Queues posted work under a lock and drains it on one thread. A drain takes over what was posted,
 * then runs it with the lock released, so that running work may post again. Unfinished tasks stay
 * in a list that posting never touches.
 */
#include "pellam/kernel/threads/TaskLoop.h"

namespace Pellam {

bool ResultTask::Execute() {
    if (m_Task) m_Task->ProcessResult();
    return true;
}

void CalculateResultTask::SendResult() {
    // The shared pointer keeps this task alive until its result is processed, so the task must
    // itself be held by a shared_ptr.
    if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    const std::scoped_lock lock(m_Lock);
    if (task) m_AddTaskList.push_back(std::move(task));
}

void TaskLoop::PostAction(Run<> action) {
    const std::scoped_lock lock(m_Lock);
    m_AddActionList.push_back(std::move(action));
}

bool TaskLoop::OnceLoop() {
    const bool hadActions = RunActions();
    const bool hadTasks = RunTasks();
    return hadActions || hadTasks;
}

bool TaskLoop::RunActions() {
    std::vector<Run<>> actions;
    {
        const std::scoped_lock lock(m_Lock);
        actions.swap(m_AddActionList);
    }
    for (size_t i = actions.size(); i-- > 0;) ERunner::Run(actions[i]);
    return !actions.empty();
}

bool TaskLoop::RunTasks() {
    {
        const std::scoped_lock lock(m_Lock);
        m_TaskList.insert(m_TaskList.end(), m_AddTaskList.begin(), m_AddTaskList.end());
        m_AddTaskList.clear();
    }
    const bool hadTasks = !m_TaskList.empty();
    for (size_t i = m_TaskList.size(); i-- > 0;) {
        // Stays true when Execute throws, which gets the task dropped below.
        bool isOver = true;
        ERunner::Run([&] { isOver = m_TaskList[i]->Execute(); });
        // Going from the back, an erase shifts only tasks that this pass has already visited.
        if (isOver) m_TaskList.erase(m_TaskList.begin() + i);
    }
    return hadTasks;
}

}  // namespace Pellam
