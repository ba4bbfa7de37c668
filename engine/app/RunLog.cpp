/*
 * Copies console messages to a file through a buffer in memory. Add appends a line to m_Pending
 * under the mutex, on the caller's thread; Write, on a thread of its own, takes the whole buffer
 * and writes it with the mutex released. One condition variable tells the writer of new text or
 * the stop, and tells Flush that a write has ended. The constructor rotates the old files before
 * it opens the new one, and listens to the console last, once the file and the thread are there.
 */
#include "engine/app/RunLog.h"

#include <ctime>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStem = "torvane";
constexpr std::string_view kExtension = ".log";

std::string_view NameOf(Base::Severity severity) {
    switch (severity) {
        case Base::Severity::Warning: return "warning";
        case Base::Severity::Error: return "error";
        case Base::Severity::Exception: return "exception";
        case Base::Severity::Info: break;
    }
    return "info";
}

// How many runs ago the file was written, for a name that PathOf gives.
std::optional<int> RunsAgoOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name == fs::path(RunLog::PathOf({}, 0)).filename().string()) return 0;
    const std::string prefix = std::string(kStem) + ".";
    if (!name.starts_with(prefix) || !name.ends_with(kExtension)) return std::nullopt;
    // "torvane.3.log" has 13 characters; less 8 for the prefix and 4 for the extension, that
    // leaves "3". The plain name, where the two would overlap, has returned above.
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - kExtension.size());
    const std::optional<int> runsAgo = Base::ParseInt(number);
    // Writing the number back must give the same text, so "torvane.01.log" doesn't count as one of
    // ours.
    return runsAgo && *runsAgo > 0 && std::to_string(*runsAgo) == number ? runsAgo : std::nullopt;
}

std::string LocalMoment() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

fs::path RunLog::PathOf(const fs::path& folder, int runsAgo) {
    const std::string number = runsAgo > 0 ? "." + std::to_string(runsAgo) : "";
    return folder / (std::string(kStem) + number + std::string(kExtension));
}

RunLog::RunLog(const fs::path& folder, std::string_view program, std::size_t mostBytes) : m_MostBytes(mostBytes) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error(Base::Format("{0} can't be made: {1}", folder.string(), error.message()));
    Rotate(folder);
    m_File = std::fopen(PathOf(folder, 0).c_str(), "w");
    if (!m_File) throw std::runtime_error(Base::Format("{0} can't be written", PathOf(folder, 0).string()));
    m_Pending = Base::Format("{0}, started {1}\n", program, LocalMoment());
    // The heading counts towards the limit as well.
    m_Taken = m_Pending.size();
    m_Writer = std::thread(&RunLog::Write, this);
    m_Listener = Base::Console::AddListener(
        [this](Base::Severity severity, std::string_view message) { Add(severity, message); });
}

RunLog::~RunLog() {
    Base::Console::RemoveListener(m_Listener);
    {
        const std::scoped_lock lock(m_Mutex);
        // Set under the mutex, so that the writer can't miss it between testing its condition and
        // going to sleep.
        m_Stopping = true;
    }
    m_Changed.notify_all();
    m_Writer.join();
    std::fclose(m_File);
}

void RunLog::Rotate(const fs::path& folder) const {
    std::error_code error;
    // Those past the last kept place, which a build that kept more may have left too.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // With five runs kept, places 4 and up are cleared, as place 3 is about to move into 4.
        if (const std::optional<int> runsAgo = RunsAgoOf(entry.path()); runsAgo && *runsAgo >= kKeptRuns - 1)
            fs::remove(entry.path(), error);
    }
    // From the oldest to the newest, 3 to 4 first and 0 to 1 last, so each file moves into a place
    // already left. The other way round, each move would overwrite the next file.
    for (int runsAgo = kKeptRuns - 2; runsAgo >= 0; --runsAgo) {
        if (fs::exists(PathOf(folder, runsAgo), error))
            fs::rename(PathOf(folder, runsAgo), PathOf(folder, runsAgo + 1), error);
    }
}

void RunLog::Add(Base::Severity severity, std::string_view message) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    std::string line = Base::Format("{0:F3} [{1}] {2}\n", seconds, NameOf(severity), message);
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_IsFull) return;
        // A line that would pass the limit is replaced by the notice, and m_IsFull then drops even
        // shorter ones. The notice itself isn't measured, so the file may end slightly above the
        // limit.
        if (m_Taken + line.size() > m_MostBytes) {
            m_IsFull = true;
            line = Base::Format("{0:F3} [info] The rest of this run's log is left out, as it has reached {1} bytes.\n",
                                seconds, m_MostBytes);
        }
        m_Taken += line.size();
        m_Pending += line;
    }
    // Flush waits on the same variable, so waking just one thread might miss the writer.
    m_Changed.notify_all();
}

void RunLog::Flush() {
    std::unique_lock lock(m_Mutex);
    // An empty buffer isn't enough, as the writer may have taken the text and still be writing it.
    m_Changed.wait(lock, [this] { return m_Pending.empty() && !m_IsWriting; });
}

void RunLog::Write() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Pending.empty(); });
        // Empty here means that the log is stopping; text still pending at that moment is written
        // first.
        if (m_Pending.empty()) return;
        const std::string text = std::exchange(m_Pending, {});
        m_IsWriting = true;
        lock.unlock();
        // A disk that refuses the log loses only the log; there is nowhere left to say so.
        std::fwrite(text.data(), 1, text.size(), m_File);
        std::fflush(m_File);
        lock.lock();
        m_IsWriting = false;
        m_Changed.notify_all();
    }
}

}  // namespace Engine
