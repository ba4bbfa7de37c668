#pragma once

#include <optional>
#include <string>
#include <string_view>

// The record's moments: local date and time as text, to the second. The empty text is a moment that isn't set, and
// so is any text that can't be read.
namespace Torvane::Game::Moment {

std::string FromNow(int seconds);
// Whole seconds, cut toward zero; negative once it has passed.
std::optional<int> SecondsUntil(std::string_view moment);
// The same, but 0 when it has passed or isn't set.
int SecondsLeft(std::string_view moment);
bool IsAhead(std::string_view moment);

}  // namespace Torvane::Game::Moment
