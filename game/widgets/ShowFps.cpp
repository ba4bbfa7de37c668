/*
 * Counts updates and, once more than the interval has passed in real time, turns the count into a
 * rate and starts over.
 */
#include "game/widgets/ShowFps.h"

#include "engine/app/Time.h"

namespace Torvane::Game {

void ShowFps::Describe(Engine::Fields<ShowFps>& fields) {
    fields.Optional("f_UpdateInterval", &ShowFps::f_UpdateInterval);
}

void ShowFps::OnStart() {
    f_LastInterval = Engine::Time::RealSeconds();
    i_Frames = 0;
}

void ShowFps::OnUpdate() {
    ++i_Frames;
    const double now = Engine::Time::RealSeconds();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the time that really passed: 30 frames in 0.6 seconds give 50, where the interval
    // of 0.5 would give 60.
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = now;
}

}  // namespace Torvane::Game
