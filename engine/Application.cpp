#include "engine/Application.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <random>
#include <thread>

#include "base/Console.h"
#include "base/FileWriter.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/StartTrace.h"
#include "base/Text.h"
#include "engine/Random.h"
#include "engine/app/AppState.h"
#include "engine/app/Prefs.h"
#include "engine/app/PrefsFile.h"
#include "engine/app/Time.h"
#include "engine/assets/Package.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"

#ifdef TORVANE_SANITIZED
// Mesa's modules leak when they are unloaded, and the report then can't even name them.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace Engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kMinimisedPollSeconds = 0.25;
constexpr int kLeastSide = 64;
constexpr int kMostSide = 8192;

std::atomic<bool> g_Signalled = false;
bool g_CatchesSignals = false;

AppState& State() { return AppState::Get(); }

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// The software renderer frees its buffers on every frame. Handing those pages back to the system each time would
// cost more than the drawing.
void KeepFreedMemory() {
#ifndef TORVANE_SANITIZED
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

std::filesystem::path FindPackage() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / Package::kFileName;
}

// The logs live beside the save, where a player finds them to attach to a report. A simulated run's log is the
// console's, which its test or script keeps.
void StartRunLog() {
    try {
        State().runLog = std::make_unique<RunLog>(App::GetDataFolder() / "logs",
                                                  Base::Format("{0} {1}", App::GetProductName(), App::GetVersion()));
    } catch (const std::runtime_error& error) {
        Base::Console::Warning(Base::Format("This run's log isn't kept: {0}", error.what()));
    }
}

void ReleaseKept() {
    while (!State().keptUntilFrameEnd.empty()) std::exchange(State().keptUntilFrameEnd, {});
}

}  // namespace

void ApplicationOptions::SetSize(std::string_view text) {
    const std::vector<std::string> sides = Base::Split(text, 'x');
    width = Base::ParseInt(sides.front()).value_or(0);
    height = Base::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kLeastSide || std::max(width, height) > kMostSide) {
        throw std::runtime_error(Base::Format("'{0}' is not a size such as 540x960, with sides from {1} to {2}", text,
                                              kLeastSide, kMostSide));
    }
}

// Whatever can refuse the start comes before the first thing that may change a file.
Application::Application(const ApplicationOptions& options) {
    AppState& state = State();
    if (state.dataFolder || state.ended) throw std::logic_error("A process makes only one Application");
    KeepFreedMemory();
    std::signal(SIGPIPE, SIG_IGN);

    // Reaching the display and making the GL context take longer than checking the package and unpacking the first
    // frame's pictures, so a real start does them at once. Either way the package is mounted before the data folder is
    // touched and the window is shown: until then the window stays hidden, and a refused start never shows it.
    std::future<void> mounting;
    if (options.mountPackage) {
        const auto mount = [&options] {
            const Base::StartTrace::Step step("package mount");
            Package::Mount(options.package.empty() ? FindPackage() : options.package, options.checkPackage);
            if (!options.prepareFirstFrame) return;
            const Base::StartTrace::Step preparing("unpacking the first frame's pictures");
            options.prepareFirstFrame();
        };
        mounting = std::async(options.simulatedStart ? std::launch::deferred : std::launch::async, mount);
    }
    std::optional<Base::StartTrace::Step> opening;
    if (!options.simulatedStart) opening.emplace("window and GL");
    auto window = options.simulatedStart ? nullptr : std::make_unique<Window>(Window::Kind::Shown);
    const bool sized = options.width > 0 && options.height > 0;
    state.drawableSize = sized ? Vector2(options.width, options.height) : AppState::kDefaultSize;
    if (window) {
        const glm::ivec2 size(state.drawableSize);
        window->Open(App::GetProductName(), size.x, size.y, true);
    }
    if (mounting.valid()) mounting.get();

    // From here on the start has begun things that a fault must end before the process does: the first frame's
    // programs are compiled on a thread of their own in GL, and a thread still inside the driver when the program's
    // statics are destroyed crashes it or never ends. So a fault waits for that thread, closes the window and lets go
    // of the folder and the package, and only then goes on to the caller.
    try {
        state.dataFolder.emplace(options.dataFolder.empty() ? DataFolder::GetDefaultPath() : options.dataFolder);
        if (window) {
            PrepareFirstFrame(*window);
            window->Show();
            state.drawableSize = window->GetDrawableSize();
            state.window = std::move(window);
            opening.reset();
        } else {
            auto clock = std::make_unique<SimulatedClock>(*options.simulatedStart);
            state.simulatedClock = clock.get();
            state.clock = std::move(clock);
        }

        state.seed = options.seed;
        Random::SeedAll(options.seed ? *options.seed : std::random_device()());
        {
            const Base::StartTrace::Step step("preferences");
            Prefs::Open(App::GetDataFolder() / "prefs.json");
        }
        if (options.lastStartStep) options.lastStartStep();
    } catch (...) {
        ShutDownRendering();
        window.reset();
        state.window.reset();
        Prefs::Close();
        state.dataFolder.reset();
        Package::Unmount();
        throw;
    }
    // The run's log begins once nothing can refuse the start any more, so that a refused start changes no file.
    if (state.window) StartRunLog();
    // Only a start that went through has a run to end cleanly on a signal.
    if (state.window) {
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_Signalled = true; });
        g_CatchesSignals = true;
    }
}

Application::~Application() { Quit(); }

int Application::Run() {
    AppState& state = State();
    double lastFrame = Time::RealSeconds();
    Stopwatch::time_point nextFrame = Stopwatch::now();
    while (!state.quitRequested && !g_Signalled) {
        const Window::Status status = state.window->Poll(state.paused ? kMinimisedPollSeconds : 0);
        if (status.closed) break;
        // In a phone's order: the focus goes before the pause, and comes back after it.
        if (!status.minimised) SetPaused(false);
        SetFocused(status.focused && !status.minimised);
        SetPaused(status.minimised);
        if (state.paused) continue;

        state.drawableSize = state.window->GetDrawableSize();
        const double now = Time::RealSeconds();
        const double began = Base::StartTrace::IsOn() ? Base::StartTrace::Now() : 0;
        RunFrame(now - std::exchange(lastFrame, now), true);
        state.window->Present();
        if (Base::StartTrace::IsOn()) {
            const FrameCost cost = GetLastFrameCost();
            Base::StartTrace::Write(
                Base::Format("frame {0}: update {1:F1}, draw {2:F1}", state.frameCount, cost.update, cost.draw), began);
        }

        if (state.targetFrameRate > 0) {
            nextFrame = std::max(nextFrame + Stopwatch::duration(std::chrono::seconds(1)) / state.targetFrameRate,
                                 Stopwatch::now());
            std::this_thread::sleep_until(nextFrame);
        }
    }
    Quit();
    if (state.abortReason) std::fprintf(stderr, "torvane: %s\n", state.abortReason->c_str());
    return state.abortReason ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Application::Step(bool draw, double seconds) {
    if (State().ended) return;
    if (draw) Screen::RequireGraphics();
    GetSimulatedClock().Advance(seconds);
    RunFrame(seconds, draw);
}

void Application::RunFrame(double elapsed, bool draw) {
    const Stopwatch::time_point start = Stopwatch::now();
    AppState& state = State();
    ++state.frameCount;
    state.unscaledDelta = std::min(static_cast<float>(elapsed), Time::kLongestFrame);
    state.delta = state.unscaledDelta * state.timeScale;
    state.gameSeconds += state.delta;
    Input::BeginFrame();

    state.lastPhaseMilliseconds = {};
    for (std::size_t phase = 0; phase < state.systems.size(); ++phase) {
        if (static_cast<Phase>(phase) == Phase::Draw && !draw) continue;
        const Stopwatch::time_point phaseStart = Stopwatch::now();
        // By index, since a system may add another.
        for (std::size_t i = 0; i < state.systems[phase].size(); ++i) Base::Guarded(state.systems[phase][i]);
        state.lastPhaseMilliseconds[phase] = MillisecondsSince(phaseStart);
    }
    ReleaseKept();
    Prefs::SaveWhenDue();
    const double drawing = state.lastPhaseMilliseconds[static_cast<std::size_t>(Phase::Draw)];
    state.lastUpdateMilliseconds = MillisecondsSince(start) - drawing;
    state.lastDrawMilliseconds = drawing;
    // A simulated run repeats exactly, so its frames end with their files written and answered. That wait is the
    // disk's, which a real frame never has, so it is left out of the update's cost.
    if (state.simulatedClock) {
        Base::FileWriter::Shared().Finish();
    } else {
        Base::FileWriter::Shared().Deliver();
    }
}

void Application::Suspend(double seconds) {
    SetFocused(false);
    SetPaused(true);
    GetSimulatedClock().Advance(seconds);
    SetPaused(false);
    SetFocused(true);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    World::Get().NotifyPause(paused);
    Prefs::Save();
    // A paused program may be ended without a word, so what it saved is on disk before the pause is done.
    if (paused) Base::FileWriter::Shared().Wait();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(State().focused, focused) == focused) return;
    // A window that is hidden or left while the button is held never hears it let go, and would aim and fire on its
    // return with the button up. A phone ends a touch there too.
    if (!focused) Input::QueuePointerRelease();
    World::Get().NotifyFocus(focused);
    Prefs::Save();
}

void Application::Resize(int width, int height) { State().drawableSize = {width, height}; }

SimulatedClock& Application::GetSimulatedClock() {
    if (!State().simulatedClock) throw std::logic_error("This run is not simulated");
    return *State().simulatedClock;
}

void Application::Quit() {
    AppState& state = State();
    if (std::exchange(state.ended, true)) return;
    state.quitRequested = true;
    if (!state.abortReason) World::Get().NotifyQuit();
    Prefs::Save();
    End();
}

void Application::End() {
    AppState& state = State();
    World::Get().Clear();
    while (!state.shutdownSteps.empty()) {
        const std::function<void()> step = std::move(state.shutdownSteps.back());
        state.shutdownSteps.pop_back();
        Base::Guarded(step);
    }
    state.systems = {};
    ReleaseKept();
    Package::Unmount();
    World::Get().Clear();

    Prefs::Save();
    // Everything is on disk before another process may take the folder.
    Base::FileWriter::Shared().Finish();
    Prefs::Close();
    // Whatever drawing is left, with the threads that compile for it, ends while its context does, even when the
    // rendering's own shutdown step was never registered.
    ShutDownRendering();
    state.window.reset();
    if (state.runLog && state.abortReason) state.runLog->Add(Base::Severity::Error, *state.abortReason);
    state.runLog.reset();
    state.dataFolder->Unlock();
    // Nothing polls for them any longer, so a signal ends the process as it would any other.
    if (std::exchange(g_CatchesSignals, false)) {
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    }
}

bool Application::IsQuitRequested() const { return State().quitRequested; }
const std::optional<std::string>& Application::GetAbortReason() const { return State().abortReason; }
Application::FrameCost Application::GetLastFrameCost() const {
    return {State().lastUpdateMilliseconds, State().lastDrawMilliseconds, State().lastPhaseMilliseconds};
}

}  // namespace Engine
