#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"
#include "pellam/kernel/containers/NameIndex.h"

namespace Engine {
class Mesh;
}

namespace Pellam {

// A collection of meshes that is loaded as one resource and read by their names.
class MeshHolder final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<MeshHolder>& fields);

    bool isEmpty() const { return m_MeshList.empty(); }
    // Null when there is none. The first call builds the map.
    std::shared_ptr<Engine::Mesh> Find(std::string_view name);

    // Null, and a name that is taken, are ignored.
    void AddMesh(std::shared_ptr<Engine::Mesh> mesh);
    void ClearAllMesh();
    // Throws std::invalid_argument when two meshes have one name.
    void BuildMeshMap();

private:
    std::vector<std::shared_ptr<Engine::Mesh>> m_MeshList;
    NameIndex<Engine::Mesh, NameClash::Throws> m_MeshMap;
};

}  // namespace Pellam
