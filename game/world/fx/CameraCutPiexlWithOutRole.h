#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Torvane::Game {

// Goes on a camera. Scenery tagged "CanCut" turns see-through for as long as it lies on the line from the target to
// the camera.
class CameraCutPiexlWithOutRole final : public Engine::Component {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    static void Describe(Engine::Fields<CameraCutPiexlWithOutRole>& fields);

    // Changes the renderer's own material, not a shared one. Ignores a null renderer.
    static void SetMaterialsColor(Handle<Engine::Renderer> renderer, float transpa);
    static void SetMaterialRenderingMode(Engine::Material& material, RenderingMode renderingMode);

private:
    void OnLateUpdate() override;

    Handle<SceneObject> target;
    std::vector<Handle<SceneObject>> colliderObject;
};

}  // namespace Torvane::Game
