/*
 * Draws single textured quads in the world: a sprite or stamp that stands in its object's xy plane
 * or turns to the camera, and a shadow that lies along the object's x and z axes. Both check their
 * bounds against the view before they add a quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Clears the ground and the shadows baked onto it.
constexpr float kShadowLift = 0.04f;
// Shadows go under every other see-through thing, and so stay together in one draw call.
constexpr int kShadowOrder = -30000;

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("sprite", &SpriteRenderer::m_Sprite);
    fields.Optional("stamp", &SpriteRenderer::m_Stamp);
    fields.Optional("size", &SpriteRenderer::m_Size);
    fields.Optional("color", &SpriteRenderer::m_Color);
    fields.Optional("additive", &SpriteRenderer::m_Additive);
    fields.Optional("faceCamera", &SpriteRenderer::m_FaceCamera);
}

// The quad in the object's own space, placed so that the pivot falls on the origin: a size of 2 by
// 1 with its pivot at (0.5, 0) runs from (-1, 0) to (1, 1). A sprite wins over a stamp, and a
// stamp without a size is one unit square.
std::optional<Rect> SpriteRenderer::GetLocalRect() const {
    if (!m_Sprite && !m_Stamp) return std::nullopt;
    const Vector2 size = m_Size.value_or(m_Sprite ? m_Sprite->GetSize() / kCanvasUnitsPerWorldUnit : Vector2(1));
    const Vector2 corner = -size * (m_Sprite ? m_Sprite->GetPivot() : Vector2(0.5f));
    return Rect::FromCorners(corner, corner + size);
}

Bounds SpriteRenderer::GetBounds() const {
    const std::optional<Rect> rect = GetLocalRect();
    if (!rect) return {};
    const Bounds world = Bounds{{rect->GetMin(), 0}, {rect->GetMax(), 0}}.Transformed(Object().GetWorldMatrix());
    // The bounds don't know the view, so for a quad that turns with the camera they are made from
    // the diameter instead of from how the object is turned.
    return m_FaceCamera ? Bounds::Around(world.GetCenter(), world.GetDiameter() / 2) : world;
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!list.Sees(GetBounds())) return;
    // Without a sprite or stamp there is no rectangle to read, so this relies on Sees having
    // turned down the empty bounds.
    const Rect rect = *GetLocalRect();
    const Sprite& sprite = m_Sprite ? *m_Sprite : GetStampSprite(*m_Stamp);
    Matrix4 placement = Object().GetWorldMatrix();
    // Swaps the object's x and y axes for the camera's but keeps their lengths, so its scale and
    // position still count and its rotation doesn't. The z axis can stay, as the quad lies at z =
    // 0.
    if (m_FaceCamera) {
        placement[0] = Vector4(list.GetView().right, 0) * glm::length(placement[0]);
        placement[1] = Vector4(list.GetView().up, 0) * glm::length(placement[1]);
    }
    list.AddQuads({.texture = sprite.GetTexture(),
                   .material = GetSharedMaterial(),
                   .sortingOrder = GetSortingOrder(),
                   .sortPoint = Object().GetPosition(),
                   .additive = m_Additive},
                  MakeQuad({rect.GetCenter(), 0}, kRight * rect.width / 2.f, kUp * rect.height / 2.f,
                           sprite.GetUvRect(), m_Color),
                  &placement);
}

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("size", &BlobShadow::m_Size);
    fields.Optional("color", &BlobShadow::m_Color);
}

Bounds BlobShadow::GetBounds() const {
    // The size's y runs along the object's z axis.
    const Vector3 half(m_Size.x / 2, 0, m_Size.y / 2);
    return Bounds{-half, half}.Transformed(Object().GetWorldMatrix());
}

void BlobShadow::Submit(DrawList& list) const {
    if (!list.Sees(GetBounds())) return;
    const Sprite& sprite = GetStampSprite(Stamp::Shadow);
    const Matrix4& world = Object().GetWorldMatrix();
    // The corners are worked out in the world already, so no placement is passed. The lift goes
    // straight up however the object is tilted. The renderer's own order still sorts shadows among
    // themselves: 5 becomes -29995.
    list.AddQuads({.texture = sprite.GetTexture(),
                   .material = GetSharedMaterial(),
                   .sortingOrder = kShadowOrder + GetSortingOrder()},
                  MakeQuad(Vector3(world[3]) + kUp * kShadowLift, Vector3(world[0]) * m_Size.x / 2.f,
                           Vector3(world[2]) * m_Size.y / 2.f, sprite.GetUvRect(), m_Color));
}

}  // namespace Engine
