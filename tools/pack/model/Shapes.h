#pragma once

#include <span>

#include "tools/pack/model/Piece.h"

// The geometry of the model language's shapes. Those given by a size are centred on the origin and stand along y.
namespace Pack::Shapes {

// A positive `cell` cuts the faces into a grid, so that baked light has vertices to fall on, in place of a bevel.
Piece Box(Vector3 size, float bevel, float cell);
// A ramp that is highest at the back (-z).
Piece Wedge(Vector3 size, float bevel);
Piece Cylinder(float diameter, float height, float bevel, int sides);
Piece Cone(float diameter, float height, int sides);
Piece Sphere(Vector3 size, int sides);
Piece Dome(Vector3 size, int sides);
Piece Capsule(float diameter, float height, int sides);
// A ring lying flat, measured through the middle of its tube.
Piece Torus(float diameter, float thickness, int sides, int tubeSides);

// Turns a profile of (radius, height) points about y. The outside is to the right of a profile that runs upward.
Piece Lathe(std::span<const Vector2> profile, int sides);
// Thickens an outline in the xy plane along z. The outline may be concave but must not cross itself.
Piece Extrude(std::span<const Vector2> outline, float depth, float bevel);
// A capped pipe through the points, with a diameter at each.
Piece Tube(std::span<const Vector3> path, std::span<const float> diameters, int sides);

// One-sided and facing up.
Piece Plane(Vector2 size, float cell);
// One-sided and facing up, with the alpha of its rim given.
Piece Disc(Vector2 size, int sides, float rimAlpha);
// A two-sided fan of triangles from the first point.
Piece Sheet(std::span<const Vector3> points);

}  // namespace Pack::Shapes
