/*
 * Builds, caches and inspects the triangles that UI graphics draw. A rebuild in GetMesh has a
 * fixed order: the subclass fills the cleared mesh, enabled effects on the same object reshape it,
 * and then OnMeshBuilt runs. Effects keep no mesh of their own; they mark the graphic dirty, and
 * their change shows at the next GetMesh. FindOpaquePart recognises quads by the exact vertex and
 * index order that AddQuad writes, so the two must change together.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <span>

#include "engine/render/Material.h"

namespace Engine {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
    // Taken before the corners go in, so that quads can follow one another in one mesh: the second
    // gets the triangles 4 5 6 and 6 7 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back(
            {Vector3(place.GetMin() + place.GetSize() * corner, 0), uv.GetMin() + uv.GetSize() * corner, color});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

namespace {

// The part of [from, to] whose coordinate, going linearly from `fromUv` to `toUv`, lies in [low, high]; it keeps the
// direction of [from, to], and is empty when none does.
std::pair<float, float> FindSpan(float from, float to, float fromUv, float toUv, float low, float high) {
    // A constant coordinate would divide by zero below, so the span is taken whole or not at all.
    if (fromUv == toUv) return fromUv >= low && fromUv <= high ? std::pair(from, to) : std::pair(from, from);
    const auto at = [&](float uv) {
        const float share = (uv - fromUv) / (toUv - fromUv);
        // Clamping returns the ends themselves, not a rounded sum, so neighbouring quads keep
        // equal edges for Tile. Limits wholly to one side clamp to the same end, which leaves the
        // span empty.
        return share <= 0 ? from : share >= 1 ? to : from + (to - from) * share;
    };
    const float a = at(low), b = at(high);
    // With the coordinate rising from 0 to 1 over [0, 100], limits of 0.25 and 0.75 give 25 and
    // 75. When it falls from 1 to 0, at(low) is 75 and at(high) is 25, so they are swapped.
    return fromUv < toUv ? std::pair(a, b) : std::pair(b, a);
}

// Whether the rectangles leave no hole in the box around them. Their edges cut the box into cells, each of which is
// inside one of them or outside all.
bool Tile(const std::vector<Rect>& parts) {
    std::vector<float> xs, ys;
    for (const Rect& part : parts) {
        xs.insert(xs.end(), {part.x, part.GetMax().x});
        ys.insert(ys.end(), {part.y, part.GetMax().y});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        // Edges are compared exactly: parts that touch must share the same float, as even a thin
        // gap becomes a cell of its own and counts as a hole.
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vector2 middle((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            if (!std::ranges::any_of(parts, [&](const Rect& part) { return part.Contains(middle); })) return false;
        }
    }
    return true;
}

// Whether the four corners, as AddQuad lays them out, make an upright rectangle in that space.
template <class Corner>
bool IsUpright(Corner at) {
    // Used for positions and texture coordinates alike: only when both pass does each texture axis
    // follow one axis of the rectangle, so that FindSpan can solve them separately. Mirrored quads
    // pass too.
    return at(0).x == at(1).x && at(2).x == at(3).x && at(0).y == at(3).y && at(1).y == at(2).y;
}

}  // namespace

std::optional<Rect> UIMesh::FindOpaquePart(const Rect& opaqueUv) const {
    // Beyond a nine-sliced sprite's few quads, the checking would cost more than the covering saves.
    constexpr std::size_t kMostQuads = 16;
    const std::size_t quads = vertices.size() / 4;
    if (vertices.size() % 4 != 0 || indices.size() != quads * 6 || quads > kMostQuads) return std::nullopt;
    std::vector<Rect> parts;
    Bounds box;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const auto first = static_cast<std::uint32_t>(quad * 4);
        const std::uint32_t expected[] = {first, first + 1, first + 2, first + 2, first + 3, first};
        if (!std::equal(std::begin(expected), std::end(expected), indices.begin() + static_cast<long>(quad * 6)))
            return std::nullopt;
        const FlatVertex* corner = &vertices[first];
        if (!IsUpright([&](int i) { return Vector2(corner[i].position); }) ||
            !IsUpright([&](int i) { return corner[i].uv; }) ||
            std::ranges::any_of(std::span(corner, 4),
                                [](const FlatVertex& vertex) { return vertex.position.z != 0; })) {
            return std::nullopt;
        }
        const FlatVertex &low = corner[0], &high = corner[2];
        const auto [left, right] =
            FindSpan(low.position.x, high.position.x, low.uv.x, high.uv.x, opaqueUv.x, opaqueUv.GetMax().x);
        const auto [bottom, top] =
            FindSpan(low.position.y, high.position.y, low.uv.y, high.uv.y, opaqueUv.y, opaqueUv.GetMax().y);
        // A mirrored quad runs from high to low and FindSpan keeps that direction, so the ends are
        // sorted here.
        const Rect part = Rect::FromCorners({std::min(left, right), std::min(bottom, top)},
                                            {std::max(left, right), std::max(bottom, top)});
        // A quad without any opaque area is left out instead of failing the mesh, so a solid
        // middle still counts inside a clear rim.
        if (part.width <= 0 || part.height <= 0) continue;
        parts.push_back(part);
        box.Include(Vector3(part.GetMin(), 0));
        box.Include(Vector3(part.GetMax(), 0));
    }
    if (parts.empty() || !Tile(parts)) return std::nullopt;
    return Rect::FromCorners(Vector2(box.min), Vector2(box.max));
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Optional("color", &Graphic::m_Color);
    fields.Optional("material", &Graphic::m_Material);
    fields.Optional("additive", &Graphic::m_Additive);
    fields.Optional("blocks", &Graphic::m_TakesPointer);
}

const UIMesh& Graphic::GetMesh(float pixelsPerUnit) {
    const Rect rect = GetRect();
    if (!m_MeshDirty && rect == m_BuiltRect && !IsMeshStale(pixelsPerUnit)) return m_Mesh;
    // Reset before the build, so that a MarkMeshDirty called during it survives and brings a
    // rebuild at the next call.
    m_MeshDirty = false;
    m_BuiltRect = rect;
    m_Mesh.Clear();
    BuildMesh(m_Mesh, rect, pixelsPerUnit);
    for (const Handle<MeshEffect>& effect : Object().GetComponents<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(m_Mesh);
    }
    OnMeshBuilt();
    return m_Mesh;
}

void MeshEffect::MarkGraphicDirty() {
    if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Optional("top", &Gradient::m_Top);
    fields.Optional("bottom", &Gradient::m_Bottom);
}

void Gradient::ModifyMesh(UIMesh& mesh) {
    // minmax must not be given an empty range.
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const FlatVertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    if (height <= 0) return;
    for (FlatVertex& vertex : mesh.vertices) {
        // The shading spans the mesh's own height, not the rectangle's, and multiplies the colours
        // already there. With y from -20 to 20, a vertex at 10 lies 0.75 of the way from bottom to
        // top.
        vertex.color = vertex.color * Lerp(m_Bottom, m_Top, (vertex.position.y - lowest.position.y) / height);
    }
}

}  // namespace Engine
