#pragma once

namespace Engine {
struct RayHit;
}

namespace Torvane::Game {

class FpsPlayerWeapon;

// Kept for a weapon of the laser kind, which none of the game's weapons is: a shot along a thick beam.

// Like penetration, but along a thick beam that nothing stops: every enemy within the weapon's range of the line of
// sight takes the shot once, in the head if the beam meets it at all.
void LaserHitTest(FpsPlayerWeapon& weapon);

// Orders two hits of one ray, the nearer first, as a comparison of the old kind: below 0 when `a` comes first.
int HitComparison(const Engine::RayHit& a, const Engine::RayHit& b);

}  // namespace Torvane::Game
