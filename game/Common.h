#pragma once

#include "pellam/Common.h"

// The game is written in the framework's vocabulary.
namespace Torvane::Game {
using namespace Pellam;
}
