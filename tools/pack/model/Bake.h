#pragma once

#include "tools/pack/model/Piece.h"

// The passes that finish a model. Pieces on different bones move apart, so they never affect one another.
namespace Pack::Bake {

// Turns each caster into a soft patch of `color`, thrown along `sun`.
void CastShadows(Pieces& pieces, Vector3 sun, Vector3 color);

// Darkens vertices, by `strength` at most, as far as solids within `reach` crowd them.
void Occlude(Pieces& pieces, float strength, float reach);

// Adds the light of the lamps to the solids around them, and removes the lamps.
void LightLamps(Pieces& pieces);

// Removes the triangles that lie inside a convex solid, flat against one, or on an unseen side.
void RemoveHidden(Pieces& pieces);

}  // namespace Pack::Bake
