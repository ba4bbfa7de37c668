#pragma once

#include "game/Common.h"
#include "pellam/kernel/BigInteger.h"

// What the developers' cheat panel does to the record, so that it changes the record only through the core. No screen
// of the game leads to that panel.
namespace Torvane::Game::Cheats {

// Puts the player on `day`, held to the days that the level table has, as if by hand: no day is announced as won.
// Then grants the coins, the diamonds and a stock of stamina, and has the home screen show the day.
void SetUp(int day, const BigInteger& coins, int diamonds);
// Puts the item into the player's list at that star, as a draw would. An owned item only ever gains stars.
void GrantItem(int id, int star);
// Grants every item of the table at that star; at the first star also a stock of clips on each owned one.
void GrantAll(int star);

}  // namespace Torvane::Game::Cheats
