/*
 * Turns a camera's settings and its object's pose into the matrix a frame is drawn with, and into
 * conversions between world, viewport and screen points. GetHalfSpan gives the view's half size at
 * a depth, and the conversions, rays and GetView all build on it, so picking agrees with drawing
 * as long as both use the same aspect. Screen conversions are viewport conversions scaled by the
 * pixel size. Content fills the fields through Describe, after which OnLoaded makes the camera's
 * own texture if a size was given.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/app/App.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

uint32_t ReadLayers(const Node& list) {
    uint32_t mask = 0;
    for (const Node& item : list.AsList()) {
        const int layer = item.AsInt();
        // Shifting a 32-bit value by a negative count or by 32 or more is undefined, hence the
        // check ahead of the shift.
        if (layer < 0 || layer >= kLayerCount) item.Fail("a layer is a number from 0 to 31");
        // Repeats do no harm: 0, 3, 3 gives 1 | 8 = 9. An empty list gives 0.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("orthographic", &Camera::m_Orthographic);
    fields.Optional("size", &Camera::m_Size);
    fields.Optional("fieldOfView", &Camera::m_FieldOfView);
    fields.Optional("near", &Camera::m_Near);
    fields.Optional("far", &Camera::m_Far);
    fields.Optional("layerMask", &Camera::m_LayerMask);
    fields.Shorthand("layers", [](Camera& camera, const Node& list) { camera.m_LayerMask = ReadLayers(list); });
    // This takes bits away from the mask as it stands, while `layers` replaces the mask, so the
    // two depend on the order in which they are applied.
    fields.Shorthand("hiddenLayers", [](Camera& camera, const Node& list) { camera.m_LayerMask &= ~ReadLayers(list); });
    fields.Optional("order", &Camera::m_Order);
    fields.Optional("backdrop", &Camera::m_Backdrop);
    fields.Optional("color", &Camera::m_Color);
    fields.Optional("lighting", &Camera::m_Lighting);
    fields.Optional("targetSize", &Camera::m_TargetSize);
}

Handle<Camera> Camera::GetMain() {
    // With several tagged cameras the first in the active list wins, whatever their drawing order.
    // With none the handle is empty.
    for (Camera* camera : ActiveList<Camera>::Get()) {
        if (camera->Object().HasTag(kMainTag)) return camera;
    }
    return {};
}

std::vector<Handle<Camera>> Camera::GetAll() {
    std::vector<Handle<Camera>> all(ActiveList<Camera>::Get().begin(), ActiveList<Camera>::Get().end());
    // A stable sort keeps cameras of equal order in the active list's order, so overlapping ones
    // don't swap between frames.
    std::ranges::stable_sort(all, {}, [](const Handle<Camera>& camera) { return camera->m_Order; });
    return all;
}

const Atmosphere& Camera::GetAtmosphere() const {
    static const Atmosphere kDefault;
    // The result refers to the component itself or to the static default, so it must not be kept
    // beyond the component's life.
    const Handle<Lighting> lighting = m_Lighting ? m_Lighting : GetComponent<Lighting>();
    return lighting ? *lighting : kDefault;
}

// At least one pixel each way, so that a screen of no size doesn't make GetAspect or ScreenToWorld
// divide by zero.
Vector2 Camera::GetPixelSize() const { return glm::max(m_Target ? m_Target->GetSize() : Screen::GetSize(), 1.f); }

float Camera::GetAspect() const {
    const Vector2 size = GetPixelSize();
    return size.x / size.y;
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    // The conjugate of a unit quaternion is its inverse, so this moves the point into the camera's
    // axes.
    const Vector3 local = glm::conjugate(Object().GetRotation()) * (world - Object().GetPosition());
    const Vector2 half = GetHalfSpan(local.z, GetAspect());
    // A perspective view has no extent at the camera's own depth, so such points read as the
    // centre instead of dividing by zero.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.f - 1.f) * GetHalfSpan(viewport.z, GetAspect()), viewport.z);
    return Object().GetPosition() + Object().GetRotation() * local;
}

Vector3 Camera::WorldToScreen(Vector3 world) const { return WorldToViewport(world) * Vector3(GetPixelSize(), 1); }

Vector3 Camera::ScreenToWorld(Vector3 screen) const { return ViewportToWorld(screen / Vector3(GetPixelSize(), 1)); }

Ray Camera::ViewportToRay(Vector2 viewport) const {
    // The sideways offset for each unit of depth. Orthographic rays have none and all run parallel
    // to the forward axis.
    const Vector2 slope = m_Orthographic ? Vector2(0) : (viewport * 2.f - 1.f) * GetHalfSpan(1, GetAspect());
    return {ViewportToWorld({viewport, m_Near}), Object().GetRotation() * glm::normalize(Vector3(slope, 1))};
}

View Camera::GetView(Vector2 pixelSize) const {
    const Vector3 position = Object().GetPosition();
    const Quaternion rotation = Object().GetRotation();
    // The aspect comes from the size passed in, which may differ from GetPixelSize.
    const Vector2 half = GetHalfSpan(m_Near, pixelSize.x / pixelSize.y);
    const Matrix4 projection = m_Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
    // The world is moved by -position first and then turned by the inverse rotation. The view
    // holds a bare pointer to this camera and must not outlive it.
    return {.camera = this,
            .worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position),
            .pixelSize = pixelSize,
            .position = position,
            .right = rotation * kRight,
            .up = rotation * kUp,
            .forward = rotation * kForward,
            .orthographic = m_Orthographic,
            .layerMask = m_LayerMask};
}

void Camera::OnLoaded() {
    if (!m_TargetSize) return;
    // Fractions are cut off: 256.9 becomes 256.
    const glm::ivec2 size(*m_TargetSize);
    m_Target = std::make_shared<RenderTexture>(size.x, size.y);
}

Vector2 Camera::GetHalfSpan(float distance, float aspect) const {
    // With 60 degrees at distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic
    // view is the same at every distance.
    const float height = m_Orthographic ? m_Size : distance * std::tan(glm::radians(m_FieldOfView) / 2);
    return {height * aspect, height};
}

}  // namespace Engine
