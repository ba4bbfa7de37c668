#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws a model at its object, in one call however many bones it has.
//
// Each bone follows the object of its name: the first below this object, or else below its parent, or else its
// grandparent. So a body and its clothes, or several looks, can be siblings of one rig. A bone whose object is
// inactive is not drawn, and one that has no object stays at rest.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(Shader::Family::Lit) {}

    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    // Null draws nothing.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;

protected:
    void OnLoaded() override { FindBones(); }

private:
    using Placements = std::array<Matrix4, Mesh::kMostBones>;

    void FindBones();
    std::span<const Matrix4> Place(Placements& placements) const;

    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Handle<SceneObject>> m_Bones;
};

}  // namespace Engine
