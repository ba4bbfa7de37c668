/*
 * Implements the App, Screen and Time functions on top of one shared AppState, which is created at
 * first use. Many calls just record something there, such as a system, a shutdown step or the wish
 * to quit. Calls that need a visible window ask GetShownWindow and do nothing or fall back when it
 * gives null. Screen sizes derive from the viewport, which can be narrower than the drawable.
 */
#include "engine/app/App.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/app/AppState.h"
#include "engine/app/PrefsFile.h"
#include "engine/app/Time.h"

namespace Engine {
namespace {

// Width over height. GetViewport uses a wider drawable only in part.
constexpr float kWidestAspect = 3.0f / 4;

AppState& State() { return AppState::Get(); }

}  // namespace

// Never destroyed: statics may ask for the time while the process exits.
AppState& AppState::Get() {
    static AppState* const state = new AppState;
    return *state;
}

std::string_view GetPhaseName(Phase phase) {
    // The names stand in the order of Phase, so a new phase needs its name at the same position.
    // One too few would compile and leave an empty name at the end.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Phase::Count)> kNames = {
        "Input",      "Services",  "Start",  "Update", "Routines", "Tweens",     "Animation",  "Navigation",
        "LateUpdate", "Particles", "Layout", "Audio",  "Draw",     "EndOfFrame", "Destruction"};
    return kNames.at(static_cast<std::size_t>(phase));
}

namespace App {

void AddSystem(Phase phase, std::function<void()> step) {
    // Appending keeps the systems of a phase in the order in which they were added.
    State().systems[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void AtShutdown(std::function<void()> step) { State().shutdownSteps.push_back(std::move(step)); }

// A shared_ptr to const void can hold an object of any type and still destroys it correctly.
void KeepUntilFrameEnd(std::shared_ptr<const void> object) { State().keptUntilFrameEnd.push_back(std::move(object)); }

void Quit() { State().quitRequested = true; }

void Abort(std::string reason) {
    // The first reason is kept, as later ones may merely follow from it. Quit sets a flag, so
    // Abort returns to its caller.
    if (!State().abortReason) State().abortReason = std::move(reason);
    Prefs::Close();
    Quit();
}

bool IsSimulated() { return State().simulatedClock != nullptr; }
std::optional<std::uint32_t> GetFixedSeed() { return State().seed; }
bool IsPaused() { return State().paused; }

const std::filesystem::path& GetDataFolder() { return State().dataFolder.value().GetPath(); }
std::string_view GetProductName() { return "Torvane"; }
std::string_view GetIdentifier() { return "com.torvane.game"; }
std::string_view GetVersion() { return TORVANE_VERSION; }

std::string GetSystemLocale() {
    // A simulated run gets en_US whatever the machine's settings are.
    if (!IsSimulated()) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            // An empty variable counts as unset. The encoding and modifier are cut off:
            // "de_DE.UTF-8" gives "de_DE".
            if (value && *value) return std::string(value).substr(0, std::string_view(value).find_first_of(".@"));
        }
    }
    return "en_US";
}

std::size_t GetResidentBytes() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The file counts in pages, and the total is read just to get to the second number. If reading
    // fails, the result is 0. With pages of 4096 bytes, 2560 of them make 10485760.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int GetTargetFrameRate() { return State().targetFrameRate; }

void SetVerticalSync(bool on) {
    if (Window* window = State().GetShownWindow()) window->SetVerticalSync(on);
}

void SetKeepScreenAwake(bool on) {
    if (Window* window = State().GetShownWindow()) window->SetKeepScreenAwake(on);
}

std::string GetClipboardText() {
    const Window* window = State().GetShownWindow();
    return window ? window->GetClipboardText() : State().clipboard;
}

void SetClipboardText(std::string_view text) {
    // The text is kept here as well, so that GetClipboardText can return it while no window is
    // shown.
    State().clipboard = text;
    if (Window* window = State().GetShownWindow()) window->SetClipboardText(State().clipboard);
}

bool OpenAddress(const std::string& address) {
    Window* window = State().GetShownWindow();
    return window && window->OpenAddress(address);
}

}  // namespace App

namespace Screen {

int GetWidth() { return static_cast<int>(GetSize().x); }
int GetHeight() { return static_cast<int>(GetSize().y); }
Vector2 GetSize() { return GetViewport().GetSize(); }
float GetDpi() { return HasWindow() ? State().window->GetDpi() : 0; }
Vector2 GetDrawableSize() { return State().drawableSize; }

Rect GetViewport() {
    const Vector2 drawable = GetDrawableSize();
    // A drawable of 1920 x 1080 gives a width of 810, starting at 555. One of 1080 x 1920 is
    // narrow enough to be used whole, starting at 0.
    const float width = std::min(drawable.x, std::ceil(drawable.y * kWidestAspect));
    return {std::floor((drawable.x - width) / 2), 0, width, drawable.y};
}

void RequireGraphics() {
    if (HasGraphics()) return;
    auto window = std::make_unique<Window>(Window::Kind::Offscreen);
    const glm::ivec2 size(GetDrawableSize());
    window->Open(App::GetProductName(), size.x, size.y, false);
    // Stored only after Open has returned, so HasGraphics doesn't report a window that failed to
    // open by throwing.
    State().window = std::move(window);
}

bool HasGraphics() { return State().window != nullptr; }
bool HasWindow() { return State().GetShownWindow() != nullptr; }

}  // namespace Screen

namespace Time {

float Delta() { return State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
double GameSeconds() { return State().gameSeconds; }
// Asks the clock at each call, unlike GameSeconds, which reads a stored number.
double RealSeconds() { return State().clock->GetSeconds(); }
long long FrameCount() { return State().frameCount; }
float GetScale() { return State().timeScale; }
// Written so that NaN, for which the comparison is false, becomes 0 just as a negative scale does.
void SetScale(float scale) { State().timeScale = scale > 0 ? scale : 0; }
Base::DateTime Now() { return State().clock->GetLocalTime(); }
Base::DateTime UtcNow() { return State().clock->GetUtcTime(); }

}  // namespace Time
}  // namespace Engine
