#pragma once

#include "tools/pack/model/Scope.h"

namespace Pack {

// Whether the key of an entry names a shape, as "box" does.
bool IsShapeKey(std::string_view key);

// The unpainted shape that `shape`, one of the entry's keys, describes, standing along y.
Piece ReadShape(const Node& entry, const Node& shape, const Scope& scope);

// Turns a shape from the way ReadShape gives it to the entry's `axis`.
Matrix4 ReadAxis(const Node& entry);

}  // namespace Pack
