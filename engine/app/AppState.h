#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Clock.h"
#include "engine/app/DataFolder.h"
#include "engine/app/RunLog.h"
#include "engine/app/Window.h"

namespace Engine {

// What Application runs, and what App, Screen and Time tell of. It is internal to this folder and to Application.
struct AppState {
    static inline const Vector2 kDefaultSize{540, 960};

    static AppState& Get();

    std::optional<DataFolder> dataFolder;
    std::unique_ptr<RunLog> runLog;  // In a run with a shown window.
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    SimulatedClock* simulatedClock = nullptr;
    std::optional<std::uint32_t> seed;

    std::unique_ptr<Window> window;  // In a simulated run, an offscreen one once graphics are required.
    Vector2 drawableSize = kDefaultSize;
    int targetFrameRate = 60;
    std::string clipboard;

    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Count)> systems;
    std::vector<std::function<void()>> shutdownSteps;
    std::vector<std::shared_ptr<const void>> keptUntilFrameEnd;

    long long frameCount = 0;
    float timeScale = 1;
    float unscaledDelta = 0;
    float delta = 0;
    double gameSeconds = 0;
    // Wall-clock milliseconds of the last frame, as Application::GetLastFrameCost gives them.
    double lastUpdateMilliseconds = 0;
    double lastDrawMilliseconds = 0;
    PhaseCosts lastPhaseMilliseconds = {};

    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool ended = false;
    std::optional<std::string> abortReason;

    Window* GetShownWindow() const { return simulatedClock ? nullptr : window.get(); }
};

}  // namespace Engine
