/*
 * Plays a script against a simulated application, frame by frame. Play runs each line through
 * Execute, which finds the command and calls it; commands come back to Step, directly or through
 * Wait, RunUntil and Tap. Errors logged by the game are gathered by a console listener and thrown
 * from CheckLog, after each frame and each command. Play is also where an ordinary failure gets
 * the script's line attached and becomes a ScriptError.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "base/Console.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/Register.h"
#include "game/flow/LogoPictures.h"
#include "game/flow/PackageCheck.h"
#include "tools/drive/Commands.h"

namespace Drive {
namespace {

// Rounds to the nearest frame, since a quotient just below a whole number would lose a frame if
// cut off. A time shorter than half a frame gives none.
long long FramesIn(double seconds) { return std::llround(seconds / Engine::Application::kSimulatedFrame); }

}  // namespace

Engine::ApplicationOptions Driver::GetDefaultOptions(std::filesystem::path dataFolder) {
    return {.dataFolder = std::move(dataFolder),
            .checkPackage = Torvane::Game::FindPackageFault,
            .prepareFirstFrame = Torvane::Game::UnpackLogoPictures,
            .simulatedStart = Base::DateTime(2026, 1, 15, 12),
            .seed = 1};
}

// The listener may be called as soon as it is added, so m_Listener must stay declared after the
// error list and its mutex, which are then already built.
Driver::Driver(Engine::Application& application, std::ostream& output)
    : m_Application(application),
      m_Output(output),
      m_Listener(Base::Console::AddListener([this](Base::Severity severity, std::string_view message) {
          // Errors are only stored here, not thrown, so that they surface in CheckLog and not
          // inside whatever code was logging.
          if (severity < Base::Severity::Error) return;
          const std::scoped_lock lock(m_ErrorsMutex);
          m_Errors.emplace_back(message);
      })) {}

// The listener holds `this`, so it must not outlive the driver.
Driver::~Driver() { Base::Console::RemoveListener(m_Listener); }

void Driver::Boot(std::string_view scene) {
    if (scene.empty()) scene = Torvane::Game::kFirstScene;
    if (!Engine::Scenes::Exists(scene) || !Engine::Scenes::Load(scene))
        throw ScriptError(Base::Format("there is no scene '{0}'", scene));
}

Ending Driver::Play(std::string_view script, int firstLine) {
    const std::vector<std::string> lines = Base::Split(script, '\n');
    // Allowances are gathered from the whole script, including lines before firstLine, so they
    // still hold when a script goes on after a restart.
    for (const std::string& line : lines) {
        if (Words words(line); words.TakeIf("allow") && !words.IsEmpty()) m_Allowed.emplace_back(words.TakeRest());
    }
    // Errors logged before the first command are reported here, with "start-up" as their place on
    // a first play.
    CheckLog();

    m_Ending.reset();
    int number = firstLine;
    for (; number <= std::ssize(lines) && !m_Ending; ++number) {
        const std::string line = Base::Trim(lines[number - 1]);
        if (line.empty() || line.starts_with('#')) continue;
        m_Place = Base::Format("line {0} ({1})", number, line);
        try {
            Execute(line);
        } catch (const ScriptError&) {
            // This already names its place, so wrapping it would repeat the line.
            throw;
        } catch (const std::exception& failure) {
            throw ScriptError(m_Place + ": " + failure.what());
        }
        CheckLog();
    }
    Ending ending = m_Ending.value_or(Ending{});
    ending.nextLine = number;
    return ending;
}

void Driver::CheckLog() {
    const std::scoped_lock lock(m_ErrorsMutex);
    for (const std::string& error : std::exchange(m_Errors, {})) {
        // An allowance matches any error that contains its text.
        if (std::ranges::none_of(m_Allowed,
                                 [&error](const std::string& text) { return Base::Contains(error, text); })) {
            throw ScriptError(m_Place + ": the game logged: " + error);
        }
    }
    // `allow` has no say here: an abort ends the script whatever its reason.
    if (const auto& reason = m_Application.GetAbortReason())
        throw ScriptError(m_Place + ": the game stopped: " + *reason);
}

void Driver::Execute(std::string_view command) {
    Words words(command);
    const std::string_view name = words.Take();
    const Command run = FindCommand(name);
    if (!run) throw ScriptError(Base::Format("{0}: there is no command '{1}'", m_Place, name));
    run(*this, words);
    // Checked only afterwards, since the command alone knows how many words it takes. `release 5`
    // therefore lets go of the pointer and then fails.
    if (!words.IsEmpty()) throw ScriptError(Base::Format("{0}: '{1}' is left over", m_Place, words.TakeRest()));
}

void Driver::Step() {
    if (m_Application.IsQuitRequested()) throw std::runtime_error("the game has quit");
    m_Application.Step(m_DrawEveryFrame);
    const Engine::Application::FrameCost cost = m_Application.GetLastFrameCost();
    m_Stats.AddUpdate(cost.update);
    if (m_DrawEveryFrame) m_Stats.AddDraw(cost.draw, Engine::GetDrawStats());
    CheckLog();
}

void Driver::Wait(double seconds) {
    for (long long left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after each one, the last included. Two
    // frames' worth of seconds allows three tests, and zero seconds allows one without a frame.
    for (long long left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Engine::Vector2 position) {
    Engine::Input::QueuePointerPress(position);
    // Without this frame between them, press and release would reach the game together.
    Step();
    Engine::Input::QueuePointerRelease();
    Step();
}

// Flushed at once, so the line isn't lost if the process is killed.
void Driver::Print(std::string_view line) { m_Output << line << std::endl; }

}  // namespace Drive
