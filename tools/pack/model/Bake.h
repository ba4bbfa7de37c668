#pragma once

#include "tools/pack/model/Piece.h"

// The passes that finish a model. Pieces on different bones move apart, so they never affect one another.
namespace Pack::Bake {

// Turns each caster into a soft patch of `color`, thrown along `sun`.
void CastShadows(std::vector<Piece>& pieces, Vector3 sun, Vector3 color);

// Darkens vertices, by `strength` at most, as far as solids within `reach` crowd them.
void Occlude(std::vector<Piece>& pieces, float strength, float reach);

// Adds the light of the lamps to the solids around them, and removes the lamps.
void LightLamps(std::vector<Piece>& pieces);

// Removes the triangles that lie inside a convex solid or flat against one.
void RemoveHidden(std::vector<Piece>& pieces);

}  // namespace Pack::Bake
