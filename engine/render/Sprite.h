#pragma once

#include "engine/render/Texture.h"

namespace Engine {

// A rectangle of a texture, with what is needed to place and stretch it.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kKind = "sprite";

    struct Layout {
        Rect rect;                // In pixels of the texture, from its bottom left.
        Vector4 border{0};        // The nine-slice margins in pixels: left, bottom, right, top.
        Vector2 pivot{0.5f};      // As a share of the rectangle.
        float pixelsPerUnit = 1;  // Pixels of the texture to one canvas unit.
        // In pixels of the texture: a part of the rectangle that reads fully opaque however it is filtered. Empty
        // when it has none, or isn't known.
        Rect opaque;
    };

    Sprite(std::shared_ptr<Texture> texture, const Layout& layout) : m_Texture(std::move(texture)), m_Layout(layout) {}
    // The whole texture.
    explicit Sprite(const std::shared_ptr<Texture>& texture, Vector2 pivot = Vector2(0.5f))
        : Sprite(texture, {.rect = Rect::FromCorners({}, texture->GetSize()), .pivot = pivot}) {}

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const Layout& GetLayout() const { return m_Layout; }
    Rect GetRect() const { return m_Layout.rect; }
    Vector2 GetPivot() const { return m_Layout.pivot; }
    // In canvas units.
    Vector2 GetSize() const { return m_Layout.rect.GetSize() / m_Layout.pixelsPerUnit; }
    Vector4 GetBorder() const { return m_Layout.border / m_Layout.pixelsPerUnit; }
    // The rectangle in texture coordinates.
    Rect GetUvRect() const { return ToUv(m_Layout.rect); }
    // The opaque part (see Layout) in texture coordinates.
    Rect GetOpaqueUvRect() const { return ToUv(m_Layout.opaque); }

private:
    Rect ToUv(const Rect& pixels) const {
        return Rect::FromCorners(pixels.GetMin() / m_Texture->GetSize(), pixels.GetMax() / m_Texture->GetSize());
    }

    std::shared_ptr<Texture> m_Texture;
    Layout m_Layout;
};

}  // namespace Engine
