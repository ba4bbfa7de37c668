/*
 * Loads models onto a turntable, scales them to fit the picture and hands out the texture that the
 * camera draws. OpenLight puts the turntable back to its starting state, so FitModels has to come
 * after it, and after the models have been loaded. CloseLight also destroys the models, while the
 * loader keeps their resources until ReleaseRes or the end of the stage.
 */
#include "game/world/fx/RenderCamMgr.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {

void RenderCamMgr::Describe(Engine::Fields<RenderCamMgr>& fields) {
    fields.Optional("renderCam", &RenderCamMgr::m_RenderCam);
    fields.Required("transFreaksRoot", &RenderCamMgr::m_TransFreaksRoot);
    fields.Required("lightRoot", &RenderCamMgr::m_LightRoot);
}

std::shared_ptr<Engine::RenderTexture> RenderCamMgr::GetTexture() const {
    return m_RenderCam ? m_RenderCam->GetTarget() : nullptr;
}

std::shared_ptr<Engine::Sprite> RenderCamMgr::GetRenderSprite() const {
    const auto texture = GetTexture();
    // Makes a new sprite on each call, around the same texture.
    return texture ? std::make_shared<Engine::Sprite>(texture) : nullptr;
}

// Read once at the start, because FitModels moves the turntable and needs the floor to measure
// from.
void RenderCamMgr::OnSingletonInit() { m_Floor = m_TransFreaksRoot->GetLocalPosition(); }

void RenderCamMgr::OpenLight() {
    m_LightRoot->SetActive(true);
    // A tween that is still turning the root would otherwise overwrite the rotation set below.
    Engine::Tweens::KillAll(m_TransFreaksRoot);
    m_TransFreaksRoot->SetLocalRotation(Engine::kNoRotation);
    m_TransFreaksRoot->SetLocalPosition(m_Floor);
    m_TransFreaksRoot->SetLocalScale(Vector3(1));
}

void RenderCamMgr::FitModels() {
    constexpr float kStageRadius = 1.3f;
    constexpr float kHeadroom = 1.5f;  // Above the floor, up to the top of the picture.
    constexpr float kLargestScale = 3;
    Engine::Bounds bounds;
    for (const auto& renderer : m_TransFreaksRoot->GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::Bounds part = renderer->GetBounds();
        if (part.IsEmpty()) continue;
        for (const Vector3 corner : {part.min, part.max})
            bounds.Include(m_TransFreaksRoot->InverseTransformPoint(corner));
    }
    // With nothing to measure, the turntable stays as it is.
    if (bounds.IsEmpty()) return;
    // The farthest reach on either side of the axis, since turning brings each side round to the
    // front.
    const Vector3 reach = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    // A reach of 0.3 by 0.4 is 0.5 from the axis and allows 1.3 / 0.5 = 2.6, but a height of 1
    // allows only 1.5, so the scale is 1.5.
    const float scale = std::min(
        {kStageRadius / glm::length(Vector2(reach.x, reach.z)), kHeadroom / bounds.GetSize().y, kLargestScale});
    m_TransFreaksRoot->SetLocalScale(Vector3(scale));
    // The lowest point is scaled too: at a scale of 1.5, a model that goes down to -0.2 is raised
    // by 0.3.
    m_TransFreaksRoot->SetLocalPosition(m_Floor - Vector3(0, bounds.min.y * scale, 0));
}

void RenderCamMgr::CloseLight() {
    m_LightRoot->SetActive(false);
    ClearAllModel();
}

void RenderCamMgr::ClearAllModel() {
    // Destroyed at once, so that FitModels doesn't measure the old model together with one loaded
    // right after this.
    for (const Handle<SceneObject>& model : m_TransFreaksRoot->GetChildren()) Engine::DestroyNow(model);
}

Handle<SceneObject> RenderCamMgr::LoadRes(std::string_view name, Handle<SceneObject> parent) {
    // Made on first use, so a stage that loads nothing has no loader.
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("RenderCamMgr");
    const auto model = m_ResLoader->LoadSync<Engine::Template>(name);
    if (!model) return {};
    const Handle<SceneObject> copy = model->Instantiate(parent);
    // Names the copy after its resource, so it can be told apart among the turntable's children.
    copy->SetName(std::string(name));
    return copy;
}

void RenderCamMgr::ReleaseRes(std::string_view name) {
    if (m_ResLoader) m_ResLoader->ReleaseRes(name);
}

void RenderCamMgr::OnDestroy() { ResLoader::RecycleAndClear(m_ResLoader); }

}  // namespace Torvane::Game
