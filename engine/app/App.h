#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

// The steps of a frame, in order.
enum class Phase {
    Input,     // Raw input is read first; then pointer events and gestures.
    Services,  // Answers from the outside: the network, stand-ins, scene loads.
    Start,
    Update,
    Routines,
    Tweens,
    Animation,
    Navigation,
    LateUpdate,
    Particles,
    Layout,
    Audio,
    Draw,  // Left out in frames that aren't drawn, so it must not affect the logic.
    EndOfFrame,
    Destruction,
    Count
};

// Milliseconds by phase, as the frame spent them.
using PhaseCosts = std::array<double, static_cast<std::size_t>(Phase::Count)>;
// The name of a phase as it is written above, for reports.
std::string_view GetPhaseName(Phase phase);

// The running application, as the code inside it sees it. Main thread only, but for the constant facts.
namespace App {

// Runs `step` in that phase of every frame, guarded, after the steps added before it.
void AddSystem(Phase phase, std::function<void()> step);
// Runs when the application ends: after the quit hooks and the destruction of every scene, the newest first,
// while the GL context still exists. A system with static state clears it here.
void AtShutdown(std::function<void()> step);
// Keeps something alive until the frame ends, for callers that may still be inside it.
void KeepUntilFrameEnd(std::shared_ptr<const void> object);

// Ends the application cleanly after this frame.
void Quit();
// Ends it after this frame with that one line and a failing status. No pause, focus or quit hook runs and the
// preferences aren't written, so nothing is saved.
void Abort(std::string reason);

// Whether time is simulated, as in tests and play scripts. Such a run must repeat exactly: whoever starts a
// worker thread makes it finish before the next frame, and no sound device is opened.
bool IsSimulated();
// The seed that a repeatable run was given. Every generator uses it in place of the clock.
std::optional<std::uint32_t> GetFixedSeed();
bool IsPaused();

// The persistent folder, which exists and is ours alone.
const std::filesystem::path& GetDataFolder();
std::string_view GetProductName();
std::string_view GetIdentifier();
std::string_view GetVersion();
// The user's locale as the system names it, such as "en_US"; always that one in a simulated run.
std::string GetSystemLocale();
// What the process holds in memory now.
std::size_t GetResidentBytes();

void SetTargetFrameRate(int framesPerSecond);
int GetTargetFrameRate();
void SetVerticalSync(bool on);
void SetKeepScreenAwake(bool on);

// Without a window the clipboard is the process's own.
std::string GetClipboardText();
void SetClipboardText(std::string_view text);
// Hands the address to the system as it is, with no shell. Without a window it does nothing and answers false.
bool OpenAddress(const std::string& address);

}  // namespace App

// The part of the window that the game fills, in pixels; positions on it start at its bottom left.
namespace Screen {

int GetWidth();
int GetHeight();
Vector2 GetSize();
// 0 when unknown.
float GetDpi();

// For the renderer: the whole drawable, and the game's part of it. The rest is bars.
Vector2 GetDrawableSize();
Rect GetViewport();
// Makes sure that a GL context is current, making a hidden one when there is no window. Its default framebuffer
// is only good for showing: draw pictures into one of your own. Throws std::runtime_error on failure.
void RequireGraphics();
bool HasGraphics();
bool HasWindow();

}  // namespace Screen
}  // namespace Engine
