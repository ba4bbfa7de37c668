#pragma once

#include "engine/scene/SceneObject.h"

// Components that templates may carry, and that have nothing to do at run time.
namespace Torvane::Game {

// Materials name their shaders when they are packed, so these two have none to find.
class AnimUIShaderFinder final : public Engine::Component {};

class CustomShaderFinder final : public Engine::Component {
public:
    void DoFinder() {}
};

class WeaponValueData final : public Engine::Component {};

}  // namespace Torvane::Game
