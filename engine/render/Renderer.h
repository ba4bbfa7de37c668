#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

// Base of the components that cameras draw. It is drawn while enabled, by the cameras that see its object's layer.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    // Among see-through things, canvases too, a higher order is drawn later, whatever the distance.
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Never null. Changing it changes everything that uses it.
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    // Null brings back the default.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // A copy for this renderer alone, made on the first call. It can no longer share a draw call with others.
    const std::shared_ptr<Material>& GetOwnMaterial();

    // In the world. Empty while there is nothing to draw.
    virtual Bounds GetBounds() const = 0;
    // Adds what it shows to the list, and changes nothing that the logic could notice.
    virtual void Submit(DrawList& list) const = 0;
    // Whether that may hold meshes, which are tested for depth. Only unlit triangles are drawn in their order.
    virtual bool MayAddMeshes() const { return true; }

protected:
    explicit Renderer(Shader::Family family) : m_Family(family) {}

    // A subclass that overrides these calls them too.
    void OnEnable() override { m_Active.Join(this); }
    void OnDisable() override { m_Active.Leave(); }

private:
    Shader::Family m_Family;
    std::shared_ptr<Material> m_Material;
    bool m_OwnsMaterial = false;
    int m_SortingOrder = 0;
    ActiveList<Renderer>::Entry m_Active;
};

}  // namespace Engine
