#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Torvane::Game {

// A body's answer to a hit, on top of whatever its animator is playing: it lights up for an instant and rocks back.
class Flinch {
public:
    // Every model at or below `body` lights up. `pivot` may be null; at rest it is not turned.
    void Play(Handle<SceneObject> body, Handle<SceneObject> pivot);

private:
    struct Skin {
        Handle<Engine::MeshRenderer> renderer;
        std::shared_ptr<Engine::Material> rest;
        std::shared_ptr<Engine::Material> lit;
    };

    // Made at the first hit. Between hits a model has its shared material again, and so shares its draw call.
    std::vector<Skin> m_Skins;
    Engine::Tween m_Tween;
    float m_Side = 1;  // Hits twist it left and right in turn.
};

}  // namespace Torvane::Game
