#pragma once

#include "tools/pack/model/ModelLibrary.h"

namespace Pack {

// Works a model's entries out into placed, painted pieces. Curves and bevels are simplified as far as `error` allows.
// Throws Base::ContentError.
Pieces ExpandModel(const ModelLibrary& library, const Node& model, float error);

}  // namespace Pack
