#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "base/TemporaryFolder.h"
#include "bench/Budget.h"
#include "bench/FrameBench.h"
#include "bench/StartTrace.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int kStarts = 5;
constexpr int kPatienceMilliseconds = 30'000;
constexpr std::chrono::duration<double> kMinimisedTime = 3s;

// The limits of a start, each a line that a change must not cross.
// The first frame came at 1.65 to 1.69 times the bare program's, which itself took 95 to 111 ms, as the machine's
// load swung.
constexpr double kFirstFrameRatio = 2;
// The home can't show sooner than the loading flow that the game's rules require lets it: the window (about 0.13 s),
// the logo's second, then the loading screen's 0.5 s wait and its 52 counted frames at 60 a second (0.87 s), about
// 2.50 s in all. The limit is that floor and 0.2 s for the home's first frame and its scene's start, which come
// after it: the home showed 0.05 to 0.09 s after the floor as the machine's load swung.
constexpr double kHomeSeconds = 2.7;
// It was 37.0 to 37.4 MB above the bare program's.
constexpr double kMemoryOverBare = 42;
// A minimised game only asks for its window's events four times a second; one that still ran its frames would take
// a whole core.
constexpr double kMinimisedShare = 2;

// A program that is watched from outside, and ended with this object.
class Program {
public:
    explicit Program(std::vector<std::string> command) : m_Name(command.front()) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("There is no pipe for " + m_Name);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawnp(&m_Id, arguments.front(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(ends[1]);
        m_Output = ends[0];
        if (error == 0) return;
        close(m_Output);
        throw std::runtime_error(m_Name + " can't be started");
    }
    Program(const Program&) = delete;

    ~Program() {
        kill(m_Id, SIGTERM);
        waitpid(m_Id, nullptr, 0);
        close(m_Output);
    }

    std::string ReadLine() {
        std::string line;
        pollfd output{m_Output, POLLIN, 0};
        for (char next; poll(&output, 1, kPatienceMilliseconds) > 0 && read(m_Output, &next, 1) == 1; line += next) {
            if (next == '\n') return line;
        }
        throw std::runtime_error(m_Name + " fell silent");
    }

    // Waits for that line, and gives the seconds since the program was started.
    double SecondsUntil(std::string_view line) {
        while (ReadLine() != line) continue;
        return std::chrono::duration<double>(Stopwatch::now() - m_Start).count();
    }

    double GetPeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_Id));
        for (std::string word; status >> word;) {
            if (double kilobytes; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
        }
        throw std::runtime_error(m_Name + " has ended");
    }

    // Of all its threads.
    double GetProcessorSeconds() const {
        clockid_t clock;
        timespec used;
        if (clock_getcpuclockid(m_Id, &clock) != 0 || clock_gettime(clock, &used) != 0)
            throw std::runtime_error(m_Name + " has ended");
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    std::string m_Name;
    Stopwatch::time_point m_Start = Stopwatch::now();
    pid_t m_Id = 0;
    int m_Output = -1;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Unmaps the window, which is what a window manager does to minimise it.
double MeasureMinimisedShare(const Program& game, const std::string& display) {
    const Program minimiser({"env", display, "xdotool", "search", "--name", "^Torvane$", "windowunmap"});
    std::this_thread::sleep_for(1s);
    const double before = game.GetProcessorSeconds();
    std::this_thread::sleep_for(kMinimisedTime);
    return (game.GetProcessorSeconds() - before) / kMinimisedTime.count();
}

// Where the time went, by the traces of the starts: the median of each step, each beside the bare program's first
// frame.
void ReportSteps(const std::vector<Bench::StartSteps>& traces, double bareFrame) {
    const auto median = [&traces](double Bench::StartSteps::*step) {
        std::vector<double> values;
        for (const Bench::StartSteps& trace : traces) values.push_back(trace.*step);
        return Median(values);
    };
    const std::string bare = fmt::format("the bare program's first frame {:.0f} ms", bareFrame * 1000);
    Bench::Report({"Start: until the window and GL are ready, ms", median(&Bench::StartSteps::program), 0, bare});
    Bench::Report({"Start: to the logo's second, ms", median(&Bench::StartSteps::logoOpens), 0, bare});
    Bench::Report({"Start: the logo's second, ms",
                   median(&Bench::StartSteps::logoEnds) - median(&Bench::StartSteps::logoOpens), 0,
                   "its floor 1000 ms"});
    Bench::Report({"Start: from the logo to the home, ms",
                   median(&Bench::StartSteps::home) - median(&Bench::StartSteps::logoEnds), 0});
    Bench::Report({"Start: decoding assets, ms", median(&Bench::StartSteps::decoding), 0});
    Bench::Report({"Start: compiling shaders, ms", median(&Bench::StartSteps::shaders), 0});
    Bench::Report({"Start: uploading textures and meshes, ms", median(&Bench::StartSteps::uploads), 0});
    Bench::Report({"Start: reading the tables on the worker, ms", median(&Bench::StartSteps::tables), 0});
}

// Gives the seconds to the home screen.
double MeasureStarts() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Program server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"});
    const std::string display = "DISPLAY=:" + server.ReadLine();

    std::vector<double> bareFrames, frames, homes;
    std::vector<Bench::StartSteps> traces;
    double bareMemory = 0, memory = 0, minimised = 0;
    for (int start = 1; start <= kStarts; ++start) {
        const bool isLast = start == kStarts;
        {
            Program bare({"env", display, "SDL_VIDEODRIVER=x11", folder / "torvane-bench-bare"});
            bareFrames.push_back(bare.SecondsUntil("frame"));
            if (isLast) std::this_thread::sleep_for(1s);
            bareMemory = bare.GetPeakMegabytes();
        }
        const Base::TemporaryFolder data, traceFolder;
        const std::filesystem::path trace = traceFolder.GetPath() / "start.tsv";
        Program game({"env", display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                      "TORVANE_START_TRACE=" + trace.string(), folder / "torvane-bench-watched", data.GetPath()});
        frames.push_back(game.SecondsUntil("frame"));
        homes.push_back(game.SecondsUntil("home"));
        traces.push_back(Bench::ReadStartTrace(trace));
        if (!isLast) continue;
        std::this_thread::sleep_for(2s);
        memory = game.GetPeakMegabytes();
        minimised = MeasureMinimisedShare(game, display);
    }

    Bench::Report({"First frame, times the bare program's", Median(frames) / Median(bareFrames), kFirstFrameRatio,
                   fmt::format("{:.2f} s against {:.2f} s", Median(frames), Median(bareFrames))});
    Bench::Report({"Home screen, s", Median(homes), kHomeSeconds});
    Bench::Report({"Peak memory at home over the bare one's, MB", memory - bareMemory, kMemoryOverBare,
                   fmt::format("{:.0f} MB against {:.0f} MB", memory, bareMemory)});
    Bench::Report({"Minimised, % of a core", minimised * 100, kMinimisedShare});
    ReportSteps(traces, Median(bareFrames));
    return Median(homes);
}

// A new player's start in a real window, in turns with a program that only opens that window and clears it.
void StartInWindow(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        try {
            state.SetIterationTime(MeasureStarts());
        } catch (const std::runtime_error& error) {
            return state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(StartInWindow)->Apply(Bench::AsFrameBenchmark);

}  // namespace
