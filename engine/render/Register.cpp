/*
 * Hooks rendering into the engine: makes its component types and asset kinds known, and hands the
 * app the steps to run in the particle and draw phases and at shutdown. Nothing is drawn here.
 */
#include "engine/render/Register.h"

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectPool.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRender() {
    RegisterComponents<Camera, Lighting, MeshRenderer, SpriteRenderer, BlobShadow, LineRenderer, TrailRenderer,
                       ParticleSystem>();
    RegisterAssetKind(Mesh::kKind, [](std::string_view bytes, std::shared_ptr<const void> holder) {
        return Mesh::Decode(bytes, std::move(holder));
    });
    RegisterAssetKind(Texture::kKind, Texture::FromPackedPng);
    RegisterDocumentAsset<Shader>();
    RegisterDocumentAsset<Material>();

    // Particle systems get both the scaled and the unscaled time step, as a system can run in real
    // time, while trails follow the scaled one only.
    App::AddSystem(Phase::Particles, [] {
        ParticleSystem::AdvanceAll(Time::Delta(), Time::UnscaledDelta());
        TrailRenderer::AdvanceAll(Time::Delta());
    });
    App::AddSystem(Phase::Draw, DrawFrame);
    App::AtShutdown(EffectPool::Clear);
    App::AtShutdown(ShutDownRendering);
}

}  // namespace Engine
