#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Torvane::Game {

// Base of effects on a camera's picture. It keeps a material of its own for the effect's shader.
class CameraEffectBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraEffectBase>& fields);

    // Made anew when the shader has changed. Null without a shader that the device supports.
    std::shared_ptr<Engine::Material> Material();

    std::shared_ptr<Engine::Shader> shader;

private:
    std::shared_ptr<Engine::Material> material;
};

}  // namespace Torvane::Game
