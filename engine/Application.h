#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/app/App.h"
#include "engine/app/Clock.h"
#include "engine/assets/Package.h"

namespace Engine {

struct ApplicationOptions {
    std::filesystem::path dataFolder;    // Empty for the user's own.
    std::filesystem::path package;       // Empty for the one beside the program.
    bool mountPackage = true;            // The packer runs before there is one.
    Package::ContentCheck checkPackage;  // What the game needs of the package; see Package::Mount.
    // Runs once the package is mounted, on a worker while the window opens in a real start: it may unpack what the
    // first frame draws (see Texture::UnpackAhead), and reads nothing but the package.
    std::function<void()> prepareFirstFrame;
    int width = 0;  // 0 for the default, 540x960.
    int height = 0;
    // With a start time the run is simulated: no window opens, and time passes only through Step and Suspend.
    std::optional<Base::DateTime> simulatedStart;
    std::optional<std::uint32_t> seed;
    // A test's way to fail the start at its last step, once the window, its GL threads, the data folder and the
    // preferences are all in use. The game leaves it empty.
    std::function<void()> lastStartStep;

    // Reads "540x960". Throws std::runtime_error for anything else, or a size that no screen has.
    void SetSize(std::string_view text);
};

// Owns one run of the engine: the package, the data folder, the clock, the window and the frame loop. Make it,
// register the classes (each library has one function for that), load a scene, then Run it or Step it.
// A process makes only one.
class Application {
public:
    static constexpr double kSimulatedFrame = 1.0 / 60;

    // Throws std::runtime_error, with one line for the player, and then has changed no file.
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    // Quits first, if that hasn't happened.
    ~Application();

    // Runs frames in real time until something ends the run. Gives the process's exit status.
    int Run();

    // One frame of a simulated run.
    void Step(bool draw = false, double seconds = kSimulatedFrame);
    // Loses focus and pauses, lets the time pass, then resumes.
    void Suspend(double seconds);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Resize(int width, int height);
    SimulatedClock& GetSimulatedClock();

    // Runs the quit hooks, destroys everything and writes the preferences. May be repeated.
    void Quit();
    bool IsQuitRequested() const;
    // Why App::Abort ended the run, if it did.
    const std::optional<std::string>& GetAbortReason() const;

    // Wall-clock milliseconds of the last frame: the update is every phase but the drawing.
    struct FrameCost {
        double update = 0;
        double draw = 0;
        PhaseCosts phases = {};
    };
    FrameCost GetLastFrameCost() const;

private:
    void RunFrame(double elapsed, bool draw);
    void End();
};

}  // namespace Engine
