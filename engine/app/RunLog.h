#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "base/Console.h"

namespace Engine {

// The log of the last few runs, kept in a folder of its own so that a player can attach it to a report. Every message
// on the console reaches this run's file, each line with the seconds since the start. When a run starts, the files of
// the runs before it move one place down and the oldest goes, so the folder never holds more than kKeptRuns of them. A
// run writes at most `mostBytes`, and then one line that says the rest was left out. A thread of its own writes the
// file, so whoever logs, from any thread, never waits for the disk.
class RunLog {
public:
    // This run's and those of the four before it.
    static constexpr int kKeptRuns = 5;
    static constexpr std::size_t kMostBytes = 1 << 20;

    // The file of the run that many runs ago: 0 is the running one.
    static std::filesystem::path PathOf(const std::filesystem::path& folder, int runsAgo);

    // Makes the folder if need be, moves the earlier runs down and starts this run's file with a line that names the
    // program and the moment. Throws std::runtime_error when the folder can't be written; nothing is logged then.
    RunLog(const std::filesystem::path& folder, std::string_view program, std::size_t mostBytes = kMostBytes);
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    // Stops listening, writes what is left and closes the file.
    ~RunLog();

    // Adds a line that the console never saw, such as the reason that a run was ended.
    void Add(Base::Severity severity, std::string_view message);
    // Returns once everything added so far is in the file.
    void Flush();

private:
    void Rotate(const std::filesystem::path& folder) const;
    void Write();

    const std::size_t m_MostBytes;
    const std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    std::FILE* m_File = nullptr;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::string m_Pending;
    std::size_t m_Taken = 0;  // Of this run's bytes, those written and those pending.
    bool m_IsFull = false;
    bool m_IsWriting = false;
    bool m_Stopping = false;

    int m_Listener = -1;
    std::thread m_Writer;
};

}  // namespace Engine
