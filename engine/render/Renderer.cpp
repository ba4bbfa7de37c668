/*
 * Settles which material a renderer draws with: the one set on it, or its shader family's default
 * while it has none.
 */
#include "engine/render/Renderer.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Optional("material", &Renderer::m_Material);
    fields.Optional("sortingOrder", &Renderer::m_SortingOrder);
}

const std::shared_ptr<Material>& Renderer::GetSharedMaterial() const {
    return m_Material ? m_Material : Material::GetDefault(m_Family);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::GetOwnMaterial() {
    // The copy starts from the current material, the default included. SetSharedMaterial clears
    // the flag, so the next call copies anew.
    if (!m_OwnsMaterial) m_Material = std::make_shared<Material>(*GetSharedMaterial());
    m_OwnsMaterial = true;
    return m_Material;
}

}  // namespace Engine
