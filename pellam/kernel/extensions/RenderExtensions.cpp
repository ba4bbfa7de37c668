/*
 * Parses colours, copies render textures, controls animation playback, measures renderers and
 * carries positions between two cameras. The position functions go through viewport coordinates,
 * which don't depend on either camera's size or placement, so a point keeps its place in the view
 * although the cameras differ.
 */
#include "pellam/kernel/extensions/RenderExtensions.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "pellam/kernel/extensions/SceneExtensions.h"

namespace Pellam::CustomExtensions {
namespace {

void PlaceAtViewportPoint(const Engine::Camera& uiCamera, Vector3 viewport, Handle<SceneObject> uiTarget) {
    uiTarget->SetPosition(uiCamera.ViewportToWorld(viewport));
    // Must follow the world position, which brings along the depth that the camera's conversion
    // gave. Zeroing the local z afterwards drops the target into its parent's plane.
    SetLocalZ(uiTarget, 0);
}

}  // namespace

Color HexToColor(std::string_view hex, bool alpha) {
    const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0);
    const size_t length = alpha ? 8 : 6;
    // Surplus digits are ignored: without alpha, "#FF8800CC" reads as FF8800. Too few are an
    // error: with alpha, "FF8800" throws.
    if (digits.size() >= length) {
        if (const auto color = Color::FromHex("#" + std::string(digits.substr(0, length)))) return *color;
    }
    throw std::invalid_argument("Not a colour: " + std::string(hex));
}

std::shared_ptr<Engine::Texture> toTexture2D(const std::shared_ptr<Engine::RenderTexture>& rTex, int size) {
    return std::make_shared<Engine::Texture>(Engine::ReadPixels(rTex).Crop(0, 0, size, size));
}

void SampleAnim(Handle<Engine::Animator> animator, std::string_view stateName, float normalizedTime) {
    // A speed of 0 holds the pose. It is set only when Play reports success, so a failed call
    // leaves whatever is playing at its present speed.
    if (animator->Play(stateName, normalizedTime)) animator->SetSpeed(0);
}

void SampleAnim(Handle<Engine::ClipPlayer> anim, std::string_view stateName, float normalizedTime) {
    if (anim->PlayFrom(stateName, normalizedTime)) anim->SetSpeed(0);
}

void PlayAnim(Handle<Engine::ClipPlayer> anim, std::string_view stateName) {
    // Undoes the speed of 0 that SampleAnim may have left, without which the clip would start and
    // stay frozen.
    if (anim->Play(stateName)) anim->SetSpeed(1);
}

void AddAnimationEventAndPlay(Handle<Engine::ClipPlayer> anim, std::string_view clipName, std::string evnetFunction) {
    const std::shared_ptr<Engine::AnimationClip> clip = anim->FindClip(clipName);
    if (!clip) throw std::invalid_argument("There is no clip " + std::string(clipName));
    clip->AddEvent(clip->GetLength(), std::move(evnetFunction));
}

Vector3 GetMeshSize(Handle<SceneObject> objRoot) {
    const Handle<Engine::Renderer> renderer = objRoot->GetComponent<Engine::Renderer>();
    return renderer ? renderer->GetBounds().GetSize() : Vector3(0);
}

Vector3 GetMeshCenter(Handle<SceneObject> objRoot) {
    const auto renderers = objRoot->GetComponentsInChildren<Engine::Renderer>();
    Vector3 sum(0);
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        const Engine::Bounds bounds = renderer->GetBounds();
        // A renderer with empty bounds has no usable centre, so its object's position stands in
        // and still counts towards the mean.
        sum += bounds.IsEmpty() ? renderer->Object().GetPosition() : bounds.GetCenter();
    }
    // Without renderers the sum is still zero, and returning it avoids a division by zero.
    return renderers.empty() ? sum : sum / static_cast<float>(renderers.size());
}

void ScreenPosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScreen,
                               Handle<SceneObject> uiTarget) {
    // Dividing by the camera's size in pixels gives viewport coordinates: x = 960 on a width of
    // 1920 becomes 0.5. The z is divided by 1 and so passes through unchanged as the depth.
    PlaceAtViewportPoint(*uiCamera, posInScreen / Vector3(sceneCamera->GetPixelSize(), 1), uiTarget);
}

void ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScene,
                              Handle<SceneObject> uiTarget) {
    PlaceAtViewportPoint(*uiCamera, sceneCamera->WorldToViewport(posInScene), uiTarget);
}

Vector3 UIPosToScenePos(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 uiPos) {
    return {Vector2(sceneCamera->ViewportToWorld(uiCamera->WorldToViewport(uiPos))), 0};
}

}  // namespace Pellam::CustomExtensions
