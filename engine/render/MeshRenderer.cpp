/*
 * Ties a mesh's named bones to scene objects and hands their world matrices to the draw list.
 * FindBones resolves the names when the mesh is set or the component loaded; GetBounds and Submit
 * then call Place to read the current matrices. Objects that appear or are renamed later are not
 * picked up until FindBones runs again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Beyond its grandparent a renderer would begin to find its neighbours' bones.
constexpr int kFarthestAncestor = 2;

Handle<SceneObject> FindBone(SceneObject& from, std::string_view name) {
    SceneObject* scope = &from;
    for (int step = 0; scope && step <= kFarthestAncestor; ++step, scope = scope->Parent()) {
        if (Handle<SceneObject> bone = scope->FindDescendant(name)) return bone;
    }
    return {};
}

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("mesh", &MeshRenderer::m_Mesh);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    FindBones();
}

Bounds MeshRenderer::GetBounds() const {
    // Place returns a span into this array, so it has to outlive the span's use.
    Placements placements;
    return m_Mesh ? m_Mesh->GetBounds(Place(placements)) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) const {
    Placements placements;
    if (m_Mesh) list.AddMesh(m_Mesh, GetSharedMaterial(), Place(placements), GetSortingOrder());
}

void MeshRenderer::FindBones() {
    m_Bones.clear();
    if (!m_Mesh) return;
    for (const Mesh::Bone& bone : m_Mesh->GetBones()) {
        // A null handle is stored for a nameless or unfound bone, keeping m_Bones in step with the
        // mesh's indices.
        m_Bones.push_back(bone.name.empty() ? nullptr : FindBone(Object(), bone.name));
    }
}

std::span<const Matrix4> MeshRenderer::Place(Placements& placements) const {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const SceneObject* bone = m_Bones[i].Get();
        placements[i] = bone ? bone->GetWorldMatrix() : Object().GetWorldMatrix() * m_Mesh->GetBones()[i].rest;
        if (bone && !bone->IsActiveInHierarchy() && Object().IsActiveInHierarchy()) {
            // Zeroing the three axes shrinks the bone's triangles to one point, so they cover no
            // pixels while the model stays a single draw.
            placements[i][0] = placements[i][1] = placements[i][2] = Vector4(0);
        }
    }
    return std::span(placements).first(m_Bones.size());
}

}  // namespace Engine
