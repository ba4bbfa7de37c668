/*
 * Gathers what one view draws in a frame into shared vertex, index and matrix-row arrays, with
 * items that refer to their part by offset and count. Unlit vertices are moved to world space and
 * packed as they arrive, while meshes are first tested against the view's frustum and given a
 * level of detail. Both kinds get a rank from sorting order, queue and nearness. CoarsenCrowds
 * compares the meshes already in the list, so it belongs after the last AddMesh. FindUncovered
 * stands apart and works on screen rectangles alone.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    // A point is in view when -w <= x, y, z <= w in clip space, and each half of that is a plane
    // made from the last row plus or minus another. GLM indexes columns, so the transpose makes
    // the rows reachable. The planes aren't normalized, since Overlaps needs just the sign.
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = rows[3] + rows[axis];
        m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& worldBounds) const {
    if (worldBounds.IsEmpty()) return false;
    const Vector4 center(worldBounds.GetCenter(), 1);
    const Vector3 half = worldBounds.GetSize() * 0.5f;
    return std::ranges::all_of(m_Planes, [&](Vector4 plane) {
        // Tests the corner that reaches furthest to the plane's inner side. For the plane x + 1 >=
        // 0, a box centred at x = -2 with half width 1.5 gives -2 + 1 + 1.5 = 0.5 and passes.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), half) >= 0;
    });
}

DrawList::DrawList(const View& view) : m_View(view), m_Frustum(view.worldToClip) {}

void DrawList::AddTriangles(const FlatStyle& style, std::span<const FlatVertex> vertices,
                            std::span<const uint32_t> indices, const Matrix4* transform) {
    // Taken before anything is appended, as AddFlatItem works out the run's length from it.
    const size_t firstIndex = m_Indices.size();
    const uint32_t base = AddVertices(style, vertices, transform);
    // The caller's indices start from 0 for its own vertices: with 8 already stored, index 2
    // becomes 10.
    for (const uint32_t index : indices) m_Indices.push_back(base + index);
    AddFlatItem(style, firstIndex);
}

void DrawList::AddQuads(const FlatStyle& style, std::span<const FlatVertex> vertices, const Matrix4* transform) {
    const size_t firstIndex = m_Indices.size();
    // Four vertices stored from 4 on give 4, 5, 6 and 4, 6, 7. Vertices left over after the last
    // full four get no triangle.
    for (uint32_t quad = AddVertices(style, vertices, transform); quad + 4 <= m_Vertices.size(); quad += 4) {
        m_Indices.insert(m_Indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
    AddFlatItem(style, firstIndex);
}

void DrawList::AddMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                       std::span<const Matrix4> placements, int sortingOrder) {
    const Bounds bounds = mesh->GetBounds(placements);
    if (!Sees(bounds)) return;
    // The placement with the longest y axis stands for the whole mesh, so a bone shrunk to nothing
    // doesn't decide its detail or mirroring. There must be at least one placement.
    const glm::mat3 axes(std::ranges::max(placements, {}, [](const Matrix4& m) { return glm::dot(m[1], m[1]); }));
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // Pixels per world unit times the scale is pixels per mesh unit, which picks the level. A
    // negative determinant means the placement mirrors the mesh, which reverses the winding of its
    // triangles. The first row has to be noted before the loop below adds rows.
    m_Meshes.push_back({.mesh = mesh,
                        .material = material,
                        .rank = {sortingOrder, material->GetQueue(), GetNearness(bounds.GetCenter())},
                        .level = mesh->ChooseLevel(GetPixelsPerUnit(bounds) * scale),
                        .firstRow = static_cast<uint32_t>(m_Rows.size()),
                        .placementCount = static_cast<uint32_t>(placements.size()),
                        .mirrored = glm::determinant(axes) < 0});
    for (const Matrix4& placement : placements) {
        // The last row of an affine matrix is 0, 0, 0, 1, so three rows are enough.
        const Matrix4 rows = glm::transpose(placement);
        m_Rows.insert(m_Rows.end(), {rows[0], rows[1], rows[2]});
    }
}

uint32_t DrawList::AddVertices(const FlatStyle& style, std::span<const FlatVertex> vertices, const Matrix4* transform) {
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    for (const auto& [position, uv, color] : vertices) {
        // Clamped before it scales the colour, so that an alpha above 1 can't brighten it. At
        // alpha 0.5, fully additive white is stored as 128, 128, 128 with alpha 0.
        const float alpha = std::clamp(color.a, 0.f, 1.f);
        m_Vertices.push_back({transform ? Vector3(*transform * Vector4(position, 1)) : position, uv,
                              PackColor({Vector3(color.r, color.g, color.b) * alpha, alpha * (1 - style.additive)})});
    }
    return base;
}

void DrawList::AddFlatItem(const FlatStyle& style, size_t firstIndex) {
    // A run without indices adds no item, which keeps IsEmpty true.
    if (firstIndex == m_Indices.size()) return;
    const int queue = style.material ? style.material->GetQueue() : RenderQueue::kTranslucent;
    m_Flats.push_back({style,
                       {style.sortingOrder, queue, GetNearness(style.sortPoint)},
                       static_cast<uint32_t>(firstIndex),
                       static_cast<uint32_t>(m_Indices.size() - firstIndex)});
}

void DrawList::CoarsenCrowds() {
    constexpr int kDetailedCopies = 2;
    if (m_View.orthographic) return;
    for (MeshItem& item : m_Meshes) {
        // For copies at depths 5, 8, 12 and 20, the first two have fewer than two nearer ones and
        // keep their level, while the others drop to the last. Copies at equal depth don't count
        // against each other.
        const auto nearer = std::ranges::count_if(m_Meshes, [&](const MeshItem& other) {
            return other.mesh == item.mesh && other.rank.nearness > item.rank.nearness;
        });
        if (nearer >= kDetailedCopies) item.level = item.mesh->GetLevels().size() - 1;
    }
}

float DrawList::GetNearness(Vector3 point) const {
    // Negated depth: a point 10 units ahead gives -10, so ascending order runs from far to near.
    const float nearness = glm::dot(m_View.position - point, m_View.forward);
    return std::isnan(nearness) ? 0 : nearness;  // Sorting needs a total order.
}

float DrawList::GetPixelsPerUnit(const Bounds& worldBounds) const {
    const Matrix4 rows = glm::transpose(m_View.worldToClip);
    // The row's length is the change in clip y for each world unit, and clip y spans 2 over the
    // view's height. A 60 degree view 1080 pixels high gives about 1.73 * 540 = 935 at distance 1.
    const float atUnitDistance = glm::length(Vector3(rows[1])) * m_View.pixelSize.y / 2;
    if (m_View.orthographic) return atUnitDistance;
    const Vector3 nearest = glm::clamp(m_View.position, worldBounds.min, worldBounds.max);
    // Measured to the box's nearest point. The lower limit avoids dividing by zero when the camera
    // is inside the box.
    return atUnitDistance / std::max(glm::distance(nearest, m_View.position), 1e-3f);
}

std::optional<Rect> FindUncovered(Vector2 size, std::span<const Rect> covers) {
    const auto spansWidth = [&](const Rect& cover) { return cover.x <= 0 && cover.GetMax().x >= size.x; };
    float bottom = 0, top = size.y;
    // Each pass takes the covers that reach an edge of what is left; a band may be made of several.
    for (bool grew = true; grew && bottom < top;) {
        grew = false;
        // In a view 50 high, full-width covers at 10 to 20 and then 0 to 10 take two passes to
        // raise the bottom to 20, because the first doesn't touch the edge until the second has
        // been counted.
        for (const Rect& cover : covers) {
            if (!spansWidth(cover) || cover.height <= 0) continue;
            if (cover.y <= bottom && cover.GetMax().y > bottom) bottom = cover.GetMax().y, grew = true;
            if (cover.GetMax().y >= top && cover.y < top) top = cover.y, grew = true;
        }
    }
    if (bottom <= 0 && top >= size.y) return std::nullopt;
    // Covers may pass each other or the view's edge. The limits then give a rectangle of no
    // height, which unlike nullopt means that nothing shows.
    return Rect::FromCorners({0, std::min(bottom, size.y)}, {size.x, std::max(top, std::min(bottom, size.y))});
}

}  // namespace Engine
