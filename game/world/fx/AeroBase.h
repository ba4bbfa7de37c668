#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Torvane::Game {

// Lays its object's LineRenderer along a closed ellipse when it starts.
class AeroBase final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AeroBase>& fields);

private:
    void OnStart() override;

    int segments = 0;
    float xradius = 0;
    float yradius = 0;
    float zradius = 0;
};

}  // namespace Torvane::Game
