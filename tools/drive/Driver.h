#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/app/App.h"
#include "tools/drive/FrameStats.h"

namespace Drive {

// A command that failed, or an error in the log that the script didn't allow. It names the script's line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a script asked the run to end. Ending it is left to whoever owns the process.
struct Ending {
    bool kill = false;                   // No hook may run.
    std::optional<double> restartAfter;  // Seconds, when the script goes on in a new process.
    int nextLine = 0;
};

// Plays a simulated application from a script, through the pointer, the keys and the lifecycle alone. The commands
// are listed in docs/testing.md and written in Commands.cpp.
class Driver {
public:
    // Seed 1, at noon on a fixed day.
    static Engine::ApplicationOptions GetDefaultOptions(std::filesystem::path dataFolder);

    // From here on, errors in the log count against the script. `text` and `stats` print to `output`.
    Driver(Engine::Application& application, std::ostream& output);
    Driver(const Driver&) = delete;
    ~Driver();

    // Loads the game's first scene, or another. The game's classes must be registered.
    void Boot(std::string_view scene = {});
    void SetDrawEveryFrame(bool draw) { m_DrawEveryFrame = draw; }

    // Runs the lines from `firstLine` on, until one ends the run or none is left. Throws ScriptError.
    Ending Play(std::string_view script, int firstLine = 1);
    // Throws ScriptError for the first logged error that isn't allowed.
    void CheckLog();

    // What commands are made of. They fail by throwing std::runtime_error. Positions are the screen's.

    void Execute(std::string_view command);
    void Step();
    void Wait(double seconds);
    // False when the seconds pass first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    // Takes two frames.
    void Tap(Engine::Vector2 position);
    void Print(std::string_view line);
    void End(Ending ending) { m_Ending = ending; }
    // The frames since the last call.
    FrameStats TakeStats() { return std::exchange(m_Stats, {}); }
    // For commands that choose at random. It follows the run's seed, and is not the game's.
    Engine::Random& GetRandom() { return m_Random; }
    Engine::Application& GetApplication() { return m_Application; }

private:
    Engine::Application& m_Application;
    std::ostream& m_Output;
    bool m_DrawEveryFrame = false;
    Engine::Random m_Random{Engine::App::GetFixedSeed().value_or(0)};
    FrameStats m_Stats;
    std::optional<Ending> m_Ending;
    std::string m_Place = "start-up";

    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Errors;
    std::mutex m_ErrorsMutex;
    int m_Listener;
};

}  // namespace Drive
