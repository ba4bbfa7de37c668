#pragma once

#include <functional>

// How outside services call back: on the main thread, in a later frame, in the order things were posted.
namespace Platform {

// May be called from any thread.
void RunOnMainThread(std::function<void()> action);
// Runs the action after `seconds` of the clock's real time. Main thread only.
void RunLater(float seconds, std::function<void()> action);

// The frame's part: runs what is due. An action that throws is logged, and the others still run.
void DrainMainQueue();
// Forgets every waiting action.
void ClearMainQueue();

}  // namespace Platform
