#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

namespace Engine {

// The triangles of one graphic, in its object's space.
struct UIMesh {
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    // Four vertices (bottom left, top left, top right, bottom right) as the triangles 0 1 2 and 2 3 0.
    void AddQuad(const Rect& place, const Rect& uv, Color color = Color::White);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // The rectangle of the object's space where every point drawn takes its texture from inside `opaqueUv`, so that
    // an opaque texture there hides what is beneath. Nothing unless the mesh is quads as AddQuad makes them, upright
    // and flat, whose parts of that kind tile one rectangle whole.
    std::optional<Rect> FindOpaquePart(const Rect& opaqueUv) const;
};

// Something that a canvas draws in its object's rectangle, and that the pointer can hit there. Its mesh is built
// when it is first drawn and kept until its shape changes; moving, tinting and fading it cost no rebuild.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // None is plain blending.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    float GetAdditive() const { return m_Additive; }

    // Whether the pointer stops at it, which by default it doesn't. Controls need no such graphic to be hit.
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes) { m_TakesPointer = takes; }

    Handle<UIRect> GetUIRect() const { return UIRect::Ensure(GetObject()); }
    Rect GetRect() const { return UIRect::Of(Object()); }

    // The mesh, built anew if need be. `pixelsPerUnit` is how finely it will be drawn.
    const UIMesh& GetMesh(float pixelsPerUnit = 1);
    virtual std::shared_ptr<Texture> GetTexture() const { return nullptr; }
    // What the mesh's own colours are multiplied by.
    virtual Color GetTint() const { return m_Color; }
    // The texture coordinates inside which its texture reads fully opaque, however it is filtered; everywhere when it
    // has none. Nothing when that isn't known.
    virtual std::optional<Rect> GetOpaqueUv() const { return std::nullopt; }
    // Texture coordinates that hold all that any mesh reaches.
    static constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
    void MarkMeshDirty() { m_MeshDirty = true; }

protected:
    // Fills an empty mesh. The default leaves it empty.
    virtual void BuildMesh(UIMesh& /*mesh*/, const Rect& /*rect*/, float /*pixelsPerUnit*/) {}
    // For what can change without a call to MarkMeshDirty, such as a field that a clip drives.
    virtual bool IsMeshStale(float /*pixelsPerUnit*/) const { return false; }
    // Runs after each rebuild, which happens only in frames that are drawn.
    virtual void OnMeshBuilt() {}

private:
    Color m_Color;
    std::shared_ptr<Material> m_Material;
    float m_Additive = 0;
    bool m_TakesPointer = false;

    UIMesh m_Mesh;
    Rect m_BuiltRect;
    bool m_MeshDirty = true;
};

// Draws nothing, and stops the pointer.
class TouchArea : public Graphic {
public:
    TouchArea() { SetTakesPointer(true); }
};

// Reshapes the mesh of the graphic on its object, each time that is built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty();
};

// Shades a graphic from one colour at its top to another at its bottom.
class Gradient final : public MeshEffect {
public:
    static void Describe(Fields<Gradient>& fields);

    void ModifyMesh(UIMesh& mesh) override;

private:
    Color m_Top;
    Color m_Bottom;
};

}  // namespace Engine
