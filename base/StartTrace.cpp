/*
 * Writes timed steps to a file that one shared Trace opens when it is first asked for. Callers
 * test g_IsOn without a lock, and Write and Finish test it again under the mutex, so that no line
 * goes to a closed file.
 */
#include "base/StartTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "base/Format.h"

namespace Base::StartTrace {
namespace {

// The launch time counts from the boot, time asleep included, so the present has to be read from
// the same clock.
double BootMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The kernel keeps the moment a process began in ticks since the boot, the 22nd field of its stat line.
double LaunchMilliseconds() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The program's name stands in parentheses and may itself hold spaces or a ')', so fields are
    // counted from the last one.
    const std::size_t afterName = line.rfind(')');
    if (afterName == std::string::npos) return BootMilliseconds();
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    // Passes over fields 3 to 21, so the next one read is the 22nd. At 100 ticks a second, 12345
    // ticks give 123450 ms.
    for (int index = 3; index < 22 && fields >> field; ++index) continue;
    double ticks = 0;
    return fields >> ticks ? ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK)) : BootMilliseconds();
}

std::atomic<bool> g_IsOn = false;

struct Trace {
    Trace() {
        const char* path = std::getenv("TORVANE_START_TRACE");
        if (!path || !*path) return;
        file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        launch = LaunchMilliseconds();
        g_IsOn = file >= 0;
    }

    int file = -1;
    double launch = 0;
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex writing;
};

// Made during the static set-up of the program, on the main thread, before any code of ours runs.
Trace& GetTrace() {
    static Trace trace;
    return trace;
}

// Forces the Trace to be made at start-up, since the thread that makes it is the one reported as
// main.
[[maybe_unused]] const bool g_Begun = [] {
    if (GetTrace().file >= 0) Write("loading the program", 0);
    return true;
}();

}  // namespace

bool IsOn() { return g_IsOn.load(std::memory_order_relaxed); }

// While no trace was asked for, launch is 0 and this counts from the boot.
double Now() { return BootMilliseconds() - GetTrace().launch; }

void Write(std::string_view step, double began) {
    Trace& trace = GetTrace();
    // Taken before the lock, so that waiting for another thread's line doesn't count towards the
    // step.
    const double now = Now();
    const std::scoped_lock lock(trace.writing);
    if (!IsOn()) return;
    const bool isMain = std::this_thread::get_id() == trace.mainThread;
    const std::string line =
        Base::Format("{0:F1}\t{1:F1}\t{2}\t{3}\n", began, now - began, isMain ? "main" : "worker", step);
    if (write(trace.file, line.data(), line.size()) < 0) g_IsOn = false;
}

void Finish() {
    Trace& trace = GetTrace();
    const std::scoped_lock lock(trace.writing);
    // The exchange lets only one call close the file; a second Finish returns here.
    if (!g_IsOn.exchange(false)) return;
    close(trace.file);
}

}  // namespace Base::StartTrace
