#pragma once

#include <functional>

#include "tools/drive/Driver.h"

// Longer errands through the real game, made of taps, for tests that play many days. They throw when they get stuck.
namespace Testing {

// The game logs the player's death as an error.
inline constexpr std::string_view kDeathLine = "我死了";

// From whatever is on the screen: follows the tutorial, collects, closes, retreats or fights, until the go button can
// be tapped.
void ReturnHome(Drive::Driver& driver);
// From home until the battle has begun.
void EnterBattle(Drive::Driver& driver);

// Runs `body` in a copy of this process, which may make an application of its own, and gives its answer, or 128 plus
// the signal that ended it. An exception answers kBodyThrew.
inline constexpr int kBodyThrew = 100;
int RunInChild(const std::function<int()>& body);

}  // namespace Testing
