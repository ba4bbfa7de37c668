#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "pellam/kernel/Run.h"

// A time stamp is the decimal text of the time since the start of 1970. Saves hold stamps of the local clock, which
// differ from Unix time by the time zone. Reading a stamp that is no integer throws std::invalid_argument.
namespace Pellam::CustomExtensions {

// Unix time.
int64_t CurrentTimeMillis();
int64_t CurrentTimeMillis(int64_t ticks);

// Now, to the nearest millisecond or second: on the local clock, or in UTC.
std::string GetTimeStamp();
std::string GetTimeStampSec();
std::string GetTimeStampUni();
std::string GetTimeStampUniSec();
// In whole seconds, unlike its namesake.
std::string GetTimeStamp(Base::DateTime dt);

// These take local stamps in milliseconds.
Base::DateTime GetTimeFromTimestamp(std::string_view timestamp);
int64_t GetSecFromTimestamps(std::string_view timestamp);  // Whole seconds from then to now.
std::string GetTimeStampAfterSec(std::string_view timestamp, int sec);

// What CheckIsNewDay gives when the key holds nothing, or no date.
inline constexpr int kFirstDay = 999999;
inline constexpr int kUnreadableDay = -1;

// The days since the date stored under that preference key, which it brings forward to today.
int CheckIsNewDay(std::string_view dayKey);

// Runs the callback and logs how many milliseconds it took.
void ProcessFuncRunTime(std::string_view tag, const Run<>& run);

// Calls after that many seconds of real time, and no sooner than the next frame. The wait is a routine of `obj`, and
// so ends with it. The second form stops an earlier wait first.
Engine::RoutineHandle CallWithDelay(Handle<Engine::Component> obj, Run<> call, float delay);
Engine::RoutineHandle CallWithDelay(Handle<Engine::Component> obj, const Engine::RoutineHandle& stopRoutine, Run<> call,
                                    float delay);

}  // namespace Pellam::CustomExtensions
