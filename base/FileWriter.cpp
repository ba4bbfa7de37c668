/*
 * Runs file writes one at a time on a background thread that the first Write starts. Write queues
 * a job, Work takes it off the front and stores the outcome, and Deliver or Finish passes outcomes
 * to their answers. One mutex guards the queue, the outcomes and both flags, and one condition
 * variable wakes both the worker and those who wait for it. The fork handlers take the list's
 * mutex before the writers' own.
 */
#include "base/FileWriter.h"

#include <pthread.h>

#include <algorithm>
#include <new>

#include "base/Console.h"
#include "base/File.h"

namespace Base {
namespace {

std::vector<FileWriter*>& Writers() {
    static std::vector<FileWriter*> writers;
    return writers;
}
std::mutex g_WritersMutex;

}  // namespace

FileWriter::FileWriter() {
    // Static, so that the handlers are registered once however many writers are made. Holding the
    // mutexes across the fork keeps the child from copying a queue that another thread is halfway
    // through changing.
    static const int registered = pthread_atfork(
        [] {
            g_WritersMutex.lock();
            for (FileWriter* writer : Writers()) writer->m_Mutex.lock();
        },
        [] {
            for (FileWriter* writer : Writers()) writer->m_Mutex.unlock();
            g_WritersMutex.unlock();
        },
        [] {
            for (FileWriter* writer : Writers()) writer->ForgetAfterFork();
            g_WritersMutex.unlock();
        });
    static_cast<void>(registered);
    const std::lock_guard lock(g_WritersMutex);
    Writers().push_back(this);
}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(g_WritersMutex);
        std::erase(Writers(), this);
    }
    std::unique_lock lock(m_Mutex);
    m_Stopping = true;
    m_Changed.notify_all();
    lock.unlock();
    if (m_Thread.joinable()) m_Thread.join();
}

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    return writer;
}

void FileWriter::Write(std::filesystem::path path, std::string bytes, Answer answer) {
    const std::lock_guard lock(m_Mutex);
    // Only the last job may be replaced, since replacing an earlier one would break the order: A,
    // B, A stays three writes.
    if (!m_Waiting.empty() && m_Waiting.back().path == path) {
        m_Waiting.back() = {std::move(path), std::move(bytes), std::move(answer)};
    } else {
        m_Waiting.push_back({std::move(path), std::move(bytes), std::move(answer)});
    }
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { Work(); });
    m_Changed.notify_all();
}

void FileWriter::Deliver() {
    std::vector<Answered> answered;
    {
        const std::lock_guard lock(m_Mutex);
        // Swapped out so that the answers run unlocked and may call Write themselves.
        answered.swap(m_Answered);
    }
    for (const Answered& each : answered) Guarded([&] { each.answer(each.error); });
}

void FileWriter::Wait() {
    std::unique_lock lock(m_Mutex);
    // Work takes a job off the queue before writing it, so an empty queue alone doesn't mean that
    // the last write is done.
    m_Changed.wait(lock, [this] { return m_Waiting.empty() && !m_Writing; });
}

void FileWriter::Finish() {
    Wait();
    Deliver();
}

void FileWriter::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Waiting.empty() || m_Stopping; });
        // An empty queue gets here only when stopping, so the jobs still waiting are written
        // before the thread ends.
        if (m_Waiting.empty()) return;
        Job job = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        m_Writing = true;
        lock.unlock();

        std::string error;
        const bool written = WriteFileSafely(job.path, job.bytes, &error);

        lock.lock();
        m_Writing = false;
        // Stored under the same lock that clears m_Writing, so that Finish finds the last answer
        // once Wait returns.
        if (job.answer) m_Answered.push_back({std::move(job.answer), written ? std::nullopt : std::optional(error)});
        m_Changed.notify_all();
    }
}

// The parent's thread isn't in the child, and the parent still makes the writes that it was asked for. The child's copy
// of the thread is overwritten rather than destroyed, since destroying a thread that was never joined ends the process.
void FileWriter::ForgetAfterFork() {
    new (&m_Thread) std::thread;
    m_Waiting.clear();
    m_Answered.clear();
    m_Writing = false;
    m_Mutex.unlock();
}

}  // namespace Base
