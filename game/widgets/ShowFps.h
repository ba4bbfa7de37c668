#pragma once

#include "game/Common.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Torvane::Game {

// Measures the frame rate in real time. Showing it is up to whoever asks.
class ShowFps final : public TMonoSingleton<ShowFps> {
public:
    static void Describe(Engine::Fields<ShowFps>& fields);

    // Over the last whole interval; 0 until one has passed.
    float fps() const { return f_Fps; }

private:
    void OnStart() override;
    void OnUpdate() override;

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;  // When this one began.
    int i_Frames = 0;
    float f_Fps = 0;
};

}  // namespace Torvane::Game
