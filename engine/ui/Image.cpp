/*
 * Turns a sprite or texture into quads for the mesh that Graphic caches. An image first lays out
 * its full shape, as one quad or as up to nine slices, and a partial fill then cuts that shape's
 * triangles with half planes. Setters that alter the shape mark the mesh dirty, while a changed
 * fill amount is noticed by comparing it with the amount last built. A cut mesh no longer has
 * AddQuad's index order, so FindOpaquePart finds nothing in it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// The points p, as shares of the picture from its centre, for which dot(p, normal) + offset >= 0.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;
};

// The border holds left, bottom, right and top in that order. Positions are cut at the scaled
// borders but texture coordinates at the unscaled ones, so a corner shows the same part of the
// picture at any scale.
void AddSlices(UIMesh& mesh, const Sprite& sprite, const Rect& rect, float scale, bool hollow) {
    const Vector4 border = sprite.GetBorder();
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    // Corners that don't fit shrink on both axes alike, and so stay round.
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in a rectangle 30 wide bring the scale down to 0.75: two corners of
        // 15 and no middle column. The check keeps an axis without borders from dividing by zero.
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.GetSize()[axis] / (low[axis] + high[axis]));
    }
    const Rect uv = sprite.GetUvRect();
    const Vector2 uvPerUnit = uv.GetSize() / sprite.GetSize();
    const Vector2 lines[] = {rect.GetMin(), rect.GetMin() + low * scale, rect.GetMax() - high * scale, rect.GetMax()};
    const Vector2 uvLines[] = {uv.GetMin(), uv.GetMin() + low * uvPerUnit, uv.GetMax() - high * uvPerUnit, uv.GetMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (hollow && x == 1 && y == 1) continue;
            const auto cell = [&](const Vector2* at) {
                return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            // Cells without area are dropped, so a sprite without borders comes out as the middle
            // quad alone.
            if (cell(lines).width > 0 && cell(lines).height > 0) mesh.AddQuad(cell(lines), cell(uvLines));
        }
    }
}

Rect FitInside(const Rect& rect, Vector2 size) {
    // The smaller ratio decides, and it may enlarge: a size of 50 by 25 in a square of 200 gives
    // min(4, 8) = 4, so 200 by 100 around the centre.
    const Vector2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.f;
    return Rect::FromCorners(rect.GetCenter() - half, rect.GetCenter() + half);
}

// Adds the part of `whole` that lies inside all the planes.
void AddClipped(UIMesh& mesh, const UIMesh& whole, const Rect& rect, std::initializer_list<HalfPlane> planes) {
    // Each triangle is cut by one plane after another. A convex polygon cut by a plane stays
    // convex, which is what allows the fan of triangles at the end.
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        std::vector<FlatVertex> polygon;
        for (const std::uint32_t index : std::span(whole.indices).subspan(first, 3))
            polygon.push_back(whole.vertices[index]);
        for (const HalfPlane& plane : planes) {
            const auto depth = [&](const FlatVertex& vertex) {
                return glm::dot((Vector2(vertex.position) - rect.GetCenter()) / rect.GetSize(), plane.normal) +
                       plane.offset;
            };
            std::vector<FlatVertex> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const FlatVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
                if (depth(from) >= 0) kept.push_back(from);
                if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
                // The edge crosses the plane here, so the depths differ in sign and the divisor
                // can't be zero. Depths of 0.3 and -0.1 put the new vertex 0.75 of the way along.
                const float share = depth(from) / (depth(from) - depth(to));
                kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
            }
            polygon = std::move(kept);
        }
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
        // A polygon that was cut away entirely has no vertices and adds no triangles.
        for (std::uint32_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(base, base + i - 1, base + i);
    }
}

void Uncover(UIMesh& mesh, const Rect& rect, Image::Fill fill, float amount) {
    using enum Image::Fill;
    // Moves the full shape out and leaves the mesh empty, ready to take the parts that remain.
    const UIMesh whole = std::exchange(mesh, {});
    if (amount <= 0) return;
    if (fill != Clockwise && fill != Anticlockwise) {
        const Vector2 side((fill == FromRight) - (fill == FromLeft), (fill == FromTop) - (fill == FromBottom));
        // Shares run from -0.5 to 0.5. From the left at 0.25, the side is (-1, 0) and the offset
        // -0.25, which keeps x up to -0.25: the left quarter.
        return AddClipped(mesh, whole, rect, {{side, amount - 0.5f}});
    }
    // Each half of the circle is convex, so it can be cut by planes.
    const float turn = fill == Clockwise ? 1 : -1;
    // The angle is measured in shares of the rectangle, so at an amount of 0.125 the hand points
    // at a corner even when the picture isn't square.
    const float angle = 2 * kPi * amount;
    // Keeps the half turn that the hand has just swept. Clockwise at 0.25 the normal is (0, 1),
    // the upper half, and together with the right half that leaves the top right quarter.
    const HalfPlane behindHand{{-turn * std::cos(angle), std::sin(angle)}};
    if (amount < 0.5f) return AddClipped(mesh, whole, rect, {{{turn, 0}}, behindHand});
    // From one half on, the first side is whole and the hand cuts only the other side.
    AddClipped(mesh, whole, rect, {{{turn, 0}}});
    if (amount > 0.5f) AddClipped(mesh, whole, rect, {{{-turn, 0}}, behindHand});
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("sprite", &Image::m_Sprite);
    fields.Optional("keepAspect", &Image::m_KeepAspect);
    fields.Optional("corners", &Image::m_SliceScale);
    fields.Optional("hollow", &Image::m_Hollow);
    fields.Optional("fill", &Image::m_Fill);
    // A value written to the field directly skips the clamp in SetFillAmount, so the build treats
    // 0 or less as empty and 1 or more as whole.
    fields.Optional("amount", &Image::m_FillAmount);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != m_Sprite) MarkMeshDirty();
    m_Sprite = std::move(sprite);
}

void Image::SetKeepAspect(bool keep) {
    m_KeepAspect = keep;
    MarkMeshDirty();
}

void Image::SetFill(Fill fill) {
    m_Fill = fill;
    MarkMeshDirty();
}

Vector2 Image::GetNativeSize() const { return m_Sprite ? m_Sprite->GetSize() : Vector2(0); }

void Image::SetNativeSize() {
    if (m_Sprite) GetUIRect()->SetSize(GetNativeSize());
}

std::shared_ptr<Texture> Image::GetTexture() const { return m_Sprite ? m_Sprite->GetTexture() : nullptr; }

std::optional<Rect> Image::GetOpaqueUv() const {
    // Without a sprite there is no texture that could let anything through.
    if (!m_Sprite) return kEverywhere;
    if (m_Sprite->GetLayout().opaque.width <= 0 || m_Sprite->GetLayout().opaque.height <= 0) return std::nullopt;
    return m_Sprite->GetOpaqueUvRect();
}

void Image::BuildMesh(UIMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) {
    // Recorded before the early return, or an image with an empty rectangle could look stale in
    // every frame.
    m_BuiltAmount = m_FillAmount;
    if (rect.width <= 0 || rect.height <= 0) return;
    const Rect place = m_Sprite && m_KeepAspect ? FitInside(rect, m_Sprite->GetSize()) : rect;
    if (!m_Sprite) {
        mesh.AddQuad(place, {0, 0, 1, 1});
    } else if (m_KeepAspect) {
        mesh.AddQuad(place, m_Sprite->GetUvRect());
    } else {
        AddSlices(mesh, *m_Sprite, place, m_SliceScale, m_Hollow);
    }
    // The fill is measured on the fitted picture, not on the whole rectangle, so one half uncovers
    // half of what is seen.
    if (m_Fill != Fill::None && m_FillAmount < 1) Uncover(mesh, place, m_Fill, m_FillAmount);
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("texture", &RawImage::m_Texture);
    fields.Optional("uv", &RawImage::m_Uv);
}

void RawImage::SetUvRect(const Rect& uv) {
    // The coordinates are baked into the vertices, so a change needs a rebuild; a new texture
    // doesn't.
    m_Uv = uv;
    MarkMeshDirty();
}

void RawImage::BuildMesh(UIMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) { mesh.AddQuad(rect, m_Uv); }

}  // namespace Engine
