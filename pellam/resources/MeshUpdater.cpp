/*
 * Puts a mesh from a named collection on the object's renderer, and a named material on m_Render.
 * SetMesh with two names goes through LoadMesh to OnHolderLoaded when the collection changes, and
 * otherwise looks in the one at hand. During a change m_PreLoader keeps the previous loader, and
 * so its references, until the new load ends.
 */
#include "pellam/resources/MeshUpdater.h"

#include "base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "pellam/kernel/geometry/MeshHolder.h"
#include "pellam/resources/ResLoader.h"

namespace Pellam {

void MeshUpdater::Describe(Engine::Fields<MeshUpdater>& fields) {
    fields.Optional("m_Render", &MeshUpdater::m_Render);
    fields.Optional("m_AsyncLoad", &MeshUpdater::m_AsyncLoad);
}

Handle<Engine::MeshRenderer> MeshUpdater::meshFilter() const { return GetComponent<Engine::MeshRenderer>(); }

void MeshUpdater::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (const Handle<Engine::MeshRenderer> filter = meshFilter()) filter->SetMesh(std::move(mesh));
}

void MeshUpdater::SetMesh(std::string holderName, std::string meshName) {
    // Stored before anything else, because OnHolderLoaded looks up whatever name is here when the
    // load ends, even one set while the collection was still on its way.
    m_MeshName = std::move(meshName);
    if (holderName != m_MeshHolderName) {
        m_MeshHolderName = std::move(holderName);
        LoadMesh();
    } else if (m_MeshHolder) {
        SetMesh(m_MeshHolder->Find(m_MeshName));
    }
}

void MeshUpdater::LoadMesh() {
    m_MeshHolder = nullptr;
    ResLoader::RecycleAndClear(m_PreLoader);
    m_PreLoader = std::exchange(m_Loader, ResLoader::Allocate("MeshUpdater"));
    // A collection that is ready calls OnHolderLoaded within this call, so both loaders must be in
    // place by now.
    m_Loader->Add2Load(m_MeshHolderName, {this, &MeshUpdater::OnHolderLoaded});
    if (m_AsyncLoad) {
        m_Loader->LoadAsync();
    } else {
        m_Loader->LoadSync();
    }
}

void MeshUpdater::OnHolderLoaded(bool result, AbstractRes& res) {
    // A load that has been overtaken may still end.
    if (!Base::EqualsIgnoreCase(res.name(), m_MeshHolderName)) return;
    if (result) m_MeshHolder = res.asset<MeshHolder>();
    if (m_MeshHolder) SetMesh(m_MeshHolder->Find(m_MeshName));
    ResLoader::RecycleAndClear(m_PreLoader);
}

void MeshUpdater::SetMaterial(std::string_view materialName) {
    Engine::Renderer& renderer = *m_Render;
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("Temp");
    if (auto material = loader->LoadSync<Engine::Material>(materialName)) {
        renderer.SetSharedMaterial(std::move(material));
        // `loader` now holds the previous material's loader; after a failure it still holds the
        // new one. The last line recycles whichever it is.
        std::swap(loader, m_MaterialLoader);
    }
    ResLoader::RecycleAndClear(loader);
}

void MeshUpdater::OnDestroy() {
    for (auto* loader : {&m_PreLoader, &m_Loader, &m_MaterialLoader}) ResLoader::RecycleAndClear(*loader);
}

}  // namespace Pellam
