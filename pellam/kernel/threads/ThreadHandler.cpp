/*
 * Runs a TaskLoop on its own thread and lets that thread sleep when there is nothing to do. Post
 * counts each item, and the worker records which count its last pass covered; WaitForPass compares
 * the two. One mutex guards the counts and the running flag, and one condition variable announces
 * their changes.
 */
#include "pellam/kernel/threads/ThreadHandler.h"

namespace Pellam {

// m_Thread is declared last, so Work starts only once the queue, the mutex and the counts exist.
ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread(&ThreadHandler::Work, this) {}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    Post([&] { m_TaskLoop.PostTask(std::move(task)); });
}

void ThreadHandler::PostAction(Run<> action) {
    Post([&] { m_TaskLoop.PostAction(std::move(action)); });
}

void ThreadHandler::Post(const std::function<void()>& enqueue) {
    std::unique_lock lock(m_Mutex);
    if (!m_IsRunning) {
        lock.unlock();
        Log::w("Work Thread Not Start.");
        return;
    }
    enqueue();
    ++m_PostCount;
    m_Changed.notify_all();
}

bool ThreadHandler::isRunning() const {
    const std::scoped_lock lock(m_Mutex);
    return m_IsRunning;
}

void ThreadHandler::SetIsRunning(bool running) {
    const std::scoped_lock lock(m_Mutex);
    // Passing true after a stop leaves it stopped.
    m_IsRunning = m_IsRunning && running;
    m_Changed.notify_all();
}

void ThreadHandler::Join() {
    SetIsRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

void ThreadHandler::WaitForPass() {
    std::unique_lock lock(m_Mutex);
    const uint64_t posted = m_PostCount;
    // A task that calls this on the worker itself can wait for a pass that cannot end.
    m_Changed.wait(lock, [&] { return !m_IsRunning || m_PassedCount >= posted; });
}

void ThreadHandler::Work() {
    std::unique_lock lock(m_Mutex);
    while (m_IsRunning) {
        // Read before the pass: if a sixth item arrives while five are being worked through, five
        // is recorded, and the changed count keeps the thread from sleeping.
        const uint64_t posted = m_PostCount;
        lock.unlock();
        const bool hadWork = m_TaskLoop.OnceLoop();
        lock.lock();
        m_PassedCount = posted;
        m_Changed.notify_all();
        if (!hadWork) m_Changed.wait(lock, [&] { return !m_IsRunning || m_PostCount != posted; });
    }
}

}  // namespace Pellam
