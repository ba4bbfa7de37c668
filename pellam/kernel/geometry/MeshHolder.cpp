#include "pellam/kernel/geometry/MeshHolder.h"

#include <stdexcept>

#include "engine/render/Mesh.h"

namespace Pellam {

void MeshHolder::Describe(Engine::Fields<MeshHolder>& fields) {
    fields.Optional("m_MeshList", &MeshHolder::m_MeshList);
}

std::shared_ptr<Engine::Mesh> MeshHolder::Find(std::string_view name) {
    if (m_MeshMap.empty()) BuildMeshMap();
    const auto found = m_MeshMap.find(name);
    return found == m_MeshMap.end() ? nullptr : found->second;
}

void MeshHolder::AddMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (!mesh || Find(mesh->GetName())) return;
    m_MeshMap.emplace(mesh->GetName(), mesh);
    m_MeshList.push_back(std::move(mesh));
}

void MeshHolder::ClearAllMesh() {
    m_MeshMap.clear();
    m_MeshList.clear();
}

void MeshHolder::BuildMeshMap() {
    decltype(m_MeshMap) map;
    for (const std::shared_ptr<Engine::Mesh>& mesh : m_MeshList) {
        if (mesh && !map.emplace(mesh->GetName(), mesh).second) {
            throw std::invalid_argument("Two meshes are named " + mesh->GetName());
        }
    }
    m_MeshMap = std::move(map);
}

}  // namespace Pellam
