/*
 * Shows a hit by swapping in glowing copies of the materials and tilting a pivot, both driven by
 * one short tween that each new hit restarts.
 */
#include "game/world/battle/roles/Flinch.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Torvane::Game {
namespace {

constexpr float kSeconds = 0.28f;
constexpr float kLitPart = 0.25f;  // Of that time.
const Color kGlow{0.36f, 0.12f, 0.12f, 0};
// In degrees, for a body of size 1; a giant gives way less.
constexpr float kLean = -13;
constexpr float kTwist = 9;

}  // namespace

void Flinch::Play(Handle<SceneObject> body, Handle<SceneObject> pivot) {
    // The materials to return to are those found at the first hit; later hits reuse them.
    if (m_Skins.empty()) {
        for (const auto& renderer : body->GetComponentsInChildren<Engine::MeshRenderer>()) {
            const auto lit = std::make_shared<Engine::Material>(*renderer->GetSharedMaterial());
            lit->SetColor("_Emission", kGlow);
            m_Skins.push_back({renderer, renderer->GetSharedMaterial(), lit});
        }
    }
    // Starting from 1, the first hit twists by -9 and the second by 9.
    m_Side = -m_Side;
    // At a height scale of 2 the lean is -6.5 degrees and the twist 4.5.
    const Vector3 tilt = Vector3(kLean, kTwist * m_Side, 0) / body->GetWorldScale().y;
    const Engine::Tweens::Show show = [skins = m_Skins, pivot, tilt](float progress) {
        for (const Skin& skin : skins) {
            // Lit for the first quarter, 0.07 of the 0.28 seconds.
            if (skin.renderer) skin.renderer->SetSharedMaterial(progress < kLitPart ? skin.lit : skin.rest);
        }
        // Squaring makes it spring back fast and settle slowly: halfway through, a quarter of the
        // tilt is left.
        if (pivot) pivot->SetLocalEuler(tilt * (1 - progress) * (1 - progress));
    };
    show(0);
    // Otherwise an earlier hit's tween would go on writing to the same pivot and materials.
    m_Tween.Kill();
    m_Tween = Engine::Tweens::Custom(body, kSeconds, [show] { return show; }).SetEase(Engine::Ease::Linear);
}

}  // namespace Torvane::Game
