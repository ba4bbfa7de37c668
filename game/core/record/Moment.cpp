/*
 * Turns a delay into a stored moment and a stored moment back into the seconds left.
 */
#include "game/core/record/Moment.h"

#include <algorithm>

#include "base/Numeric.h"
#include "engine/app/Time.h"

namespace Torvane::Game::Moment {

using Base::DateTime;

std::string FromNow(int seconds) {
    const int64_t ticks = Engine::Time::Now().Ticks() + seconds * Base::TimeSpan::kTicksPerSecond;
    // The clamp keeps the sum within what DateTime can hold.
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks)).ToString();
}

std::optional<int> SecondsUntil(std::string_view moment) {
    const std::optional<DateTime> time = DateTime::Parse(moment);
    if (!time) return std::nullopt;
    // The stored moment has no fraction of a second, so the present must lose its own.
    const DateTime now = Engine::Time::Now();
    // With 12:00:10 stored and 12:00:00.7 now, 9.3 seconds plus the 0.7 gives 10; without it the
    // cut would give 9.
    const Base::TimeSpan fraction = Base::TimeSpan::FromTicks(now.Ticks() % Base::TimeSpan::kTicksPerSecond);
    return Base::ToInt((*time - now + fraction).TotalSeconds());
}

int SecondsLeft(std::string_view moment) { return std::max(SecondsUntil(moment).value_or(0), 0); }

bool IsAhead(std::string_view moment) { return SecondsLeft(moment) > 0; }

}  // namespace Torvane::Game::Moment
