/*
 * Turns the mask's own rectangle into world units once, at the start, and writes its four edges
 * into the materials of the particle systems below it. A mask that moves or is resized later
 * doesn't update them.
 */
#include "game/world/fx/MyMask.h"

#include "engine/app/App.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Torvane::Game {

void MyMask::OnStart() {
    constexpr float kWidestAspect = 0.8465608f;
    constexpr float kCanvasUnitsPerUnit = 100;

    const Handle<SceneObject> canvasObject = Engine::Scenes::FindObject("Canvas");
    const auto canvas = canvasObject ? canvasObject->GetComponent<Engine::Canvas>() : nullptr;
    const auto point = canvas ? canvas->ScreenToLocal(*canvasObject, Object().GetPosition()) : std::nullopt;
    // Without an object named "Canvas" that has a Canvas, or a point on it, the materials keep the
    // edges they had.
    if (!point) return;

    const float aspect = Engine::Screen::GetSize().x / Engine::Screen::GetSize().y;
    // A screen narrower than the constant shrinks the edges: an aspect of 0.5625 gives a factor of
    // about 1.505.
    const float factor = aspect < kWidestAspect ? kWidestAspect / aspect : 1;
    const Engine::Rect rect = GetComponent<Engine::UIRect>()->GetRect();
    // With a factor of 1, a left edge at -200 around a point at x = 50 gives -150 canvas units, or
    // -1.5.
    const Vector2 min = (rect.GetMin() + *point) / kCanvasUnitsPerUnit / factor;
    const Vector2 max = (rect.GetMax() + *point) / kCanvasUnitsPerUnit / factor;
    for (const auto& system : Object().GetComponentsInChildren<Engine::ParticleSystem>()) {
        Engine::Material& material = *system->GetSharedMaterial();
        material.SetFloat("_MinX", min.x);
        material.SetFloat("_MinY", min.y);
        material.SetFloat("_MaxX", max.x);
        material.SetFloat("_MaxY", max.y);
    }
}

}  // namespace Torvane::Game
