#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Engine {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back(
            {Vector3(place.GetMin() + place.GetSize() * corner, 0), uv.GetMin() + uv.GetSize() * corner, color});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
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
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const FlatVertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    if (height <= 0) return;
    for (FlatVertex& vertex : mesh.vertices) {
        vertex.color = vertex.color * Lerp(m_Bottom, m_Top, (vertex.position.y - lowest.position.y) / height);
    }
}

}  // namespace Engine
