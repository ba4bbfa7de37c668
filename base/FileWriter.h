#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Base {

// Writes files safely (see WriteFileSafely) on a thread of its own, so that the thread that asks never waits for the
// disk, which a busy one can make take a third of a second. The writes reach the disk in the order asked, so whatever
// moment the process dies at, the files hold what they held at some moment of the asking order. A write for the path
// of the last one still waiting takes its place: only the newer bytes are written, and only its answer comes.
//
// Answers come on the asking thread, from Deliver or Finish; one that throws is logged, and the others still come. A
// process forked while writes wait leaves them to the parent: the child starts with none.
class FileWriter {
public:
    // Nothing when the bytes are on disk, or what failed.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Waits for what was asked, leaving its answers undelivered.
    ~FileWriter();

    // The one that the program's files go through.
    static FileWriter& Shared();

    void Write(std::filesystem::path path, std::string bytes, Answer answer = nullptr);
    // Gives the answers of the writes done so far.
    void Deliver();
    // Waits until every write asked for is on disk or has failed, without answering.
    void Wait();
    // Waits, then gives every answer.
    void Finish();

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        Answer answer;
    };
    struct Answered {
        Answer answer;
        std::optional<std::string> error;
    };

    void Work();
    void ForgetAfterFork();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Waiting;
    std::vector<Answered> m_Answered;
    bool m_Writing = false;
    bool m_Stopping = false;
    // Started by the first write.
    std::thread m_Thread;
};

}  // namespace Base
