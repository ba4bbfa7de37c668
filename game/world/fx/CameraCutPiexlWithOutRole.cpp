/*
 * Fades tagged scenery between the target and the camera, and makes it solid again once it is out
 * of the way. Each late update builds a new list of the objects hit and compares it with the
 * previous one, so colliderObject always tells which objects are faded at present.
 * SetMaterialsColor picks the blend mode to suit the alpha, and SetMaterialRenderingMode writes
 * that mode into the material.
 */
#include "game/world/fx/CameraCutPiexlWithOutRole.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace Torvane::Game {
namespace {

constexpr float kReach = 100;
constexpr float kSeeThrough = 0.4f;
constexpr float kNearlySolid = 0.99f;

}  // namespace

void CameraCutPiexlWithOutRole::Describe(Engine::Fields<CameraCutPiexlWithOutRole>& fields) {
    fields.Optional("target", &CameraCutPiexlWithOutRole::target);
}

void CameraCutPiexlWithOutRole::OnLateUpdate() {
    if (!target) return;
    // Moves last frame's objects out and leaves an empty list to fill.
    const auto lastColliderObject = std::exchange(colliderObject, {});
    const Vector3 origin = target->GetPosition();
    for (const Engine::RayHit& hit : Engine::Physics::CastRayAll(origin, Object().GetPosition() - origin, kReach)) {
        if (!hit.object->HasTag("CanCut")) continue;
        colliderObject.push_back(hit.object);
        SetMaterialsColor(hit.object->GetComponent<Engine::Renderer>(), kSeeThrough);
    }
    // Runs after the new list is complete, so that scenery still in the way is not made solid for
    // a moment. An object destroyed since the last frame is skipped.
    for (const Handle<SceneObject>& object : lastColliderObject) {
        if (object && std::ranges::count(colliderObject, object) == 0)
            SetMaterialsColor(object->GetComponent<Engine::Renderer>(), 1);
    }
}

void CameraCutPiexlWithOutRole::SetMaterialsColor(Handle<Engine::Renderer> renderer, float transpa) {
    if (!renderer) return;
    Engine::Material& material = *renderer->GetOwnMaterial();
    // An alpha of 0.4 gives Transparent and 1 gives Opaque. Only the alpha of the colour changes
    // below; its other channels stay.
    SetMaterialRenderingMode(material, transpa > kNearlySolid ? RenderingMode::Opaque : RenderingMode::Transparent);
    material.SetColor("_Color", material.GetColor("_Color").WithAlpha(transpa));
}

void CameraCutPiexlWithOutRole::SetMaterialRenderingMode(Engine::Material& material, RenderingMode renderingMode) {
    using enum Engine::BlendFactor;
    namespace Queue = Engine::RenderQueue;
    struct Blending {
        Engine::BlendFactor source, destination;
        bool writesDepth;
        int queue;
    };
    static constexpr int kCutoutQueue = 2450;
    // Indexed by RenderingMode, so the rows must keep the order of its enumerators: Transparent is
    // 3 and takes the last row. A value outside the table makes `at` throw.
    static constexpr auto kModes =
        std::to_array<Blending>({{One, Zero, true, Queue::kFromShader},
                                 {One, Zero, true, kCutoutQueue},
                                 {SourceAlpha, OneMinusSourceAlpha, false, Queue::kTranslucent},
                                 {One, OneMinusSourceAlpha, false, Queue::kTranslucent}});
    const Blending& mode = kModes.at(static_cast<std::size_t>(renderingMode));
    // Every setting is written each time, because the material may come from any other mode. At
    // most one of the three keywords ends up on, and none for Opaque.
    material.SetInt("_SrcBlend", static_cast<int>(mode.source));
    material.SetInt("_DstBlend", static_cast<int>(mode.destination));
    material.SetInt("_ZWrite", mode.writesDepth ? 1 : 0);
    material.SetKeyword("_ALPHATEST_ON", renderingMode == RenderingMode::Cutout);
    material.SetKeyword("_ALPHABLEND_ON", renderingMode == RenderingMode::Fade);
    material.SetKeyword("_ALPHAPREMULTIPLY_ON", renderingMode == RenderingMode::Transparent);
    material.SetQueue(mode.queue);
}

}  // namespace Torvane::Game
