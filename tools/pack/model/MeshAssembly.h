#pragma once

#include "engine/render/Mesh.h"
#include "tools/pack/model/Piece.h"

namespace Pack {

// Merges finished pieces into one level of a mesh. Every piece's bone is among `bones`.
Engine::Mesh::Level AssembleLevel(Pieces pieces, const std::vector<Engine::Mesh::Bone>& bones, float modelDiameter);

}  // namespace Pack
