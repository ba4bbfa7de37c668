#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "pellam/Common.h"

namespace Engine {
class Mesh;
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Pellam {

class AbstractRes;
class MeshHolder;
class ResLoader;

// Shows one mesh of a MeshHolder, which it loads by resource name. The old collection stays loaded until the new one
// has arrived, and a load that fails leaves the mesh as it was.
class MeshUpdater final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MeshUpdater>& fields);

    // What draws the mesh on this object.
    Handle<Engine::MeshRenderer> meshFilter() const;
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);

    // Loads only when the collection is another one.
    void SetMesh(std::string holderName, std::string meshName);
    void LoadMesh();

    // Loads at once, and holds the material until the next one. A resource that is no material changes nothing.
    void SetMaterial(std::string_view materialName);

protected:
    void OnDestroy() override;

private:
    void OnHolderLoaded(bool result, AbstractRes& res);

    Handle<Engine::Renderer> m_Render;
    bool m_AsyncLoad = false;
    std::string m_MeshName;
    std::string m_MeshHolderName;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::shared_ptr<ResLoader> m_Loader;
    std::shared_ptr<ResLoader> m_PreLoader;
    std::shared_ptr<ResLoader> m_MaterialLoader;
};

}  // namespace Pellam
