#pragma once

#include "base/DateTime.h"

// Game time, real time and the calendar, all read from the application's clock. Now() and RealSeconds() may be
// called from any thread, the rest from the main thread.
namespace Engine::Time {

// No frame counts as longer than this, so a stall can't make the world jump.
inline constexpr float kLongestFrame = 0.1f;

// The frame's length in game time: capped, then scaled.
float Delta();
// The frame's length, capped but not scaled.
float UnscaledDelta();
// The sum of Delta() so far.
double GameSeconds();
// Since the application started. It goes on while the application is paused.
double RealSeconds();
long long FrameCount();

float GetScale();
// 0 stops game time. It takes effect with the next frame.
void SetScale(float scale);

// The local date and time, and the same moment in UTC.
Base::DateTime Now();
Base::DateTime UtcNow();

}  // namespace Engine::Time
