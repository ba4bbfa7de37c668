#include "pellam/kernel/geometry/MeshHolder.h"

#include "engine/render/Mesh.h"

namespace Pellam {

void MeshHolder::Describe(Engine::Fields<MeshHolder>& fields) {
    fields.Optional("m_MeshList", &MeshHolder::m_MeshList);
}

std::shared_ptr<Engine::Mesh> MeshHolder::Find(std::string_view name) { return m_MeshMap.Find(m_MeshList, name); }

void MeshHolder::AddMesh(std::shared_ptr<Engine::Mesh> mesh) { m_MeshMap.Add(m_MeshList, mesh); }

void MeshHolder::ClearAllMesh() { m_MeshMap.Clear(m_MeshList); }

void MeshHolder::BuildMeshMap() { m_MeshMap.Build(m_MeshList); }

}  // namespace Pellam
