#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stamp.h"

namespace Engine {

// Draws a sprite, unlit, in its object's xy plane or turned to the camera. It can show a stamp instead, for a glow.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    SpriteRenderer() : Renderer(Shader::Family::Flat) {}

    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    bool MayAddMeshes() const override { return false; }

private:
    // Empty when there is nothing to show.
    std::optional<Rect> GetLocalRect() const;

    std::shared_ptr<Sprite> m_Sprite;
    std::optional<Stamp> m_Stamp;
    std::optional<Vector2> m_Size;
    Color m_Color;
    float m_Additive = 0;
    bool m_FaceCamera = false;
};

// A soft dark patch under a character, lying in its object's xz plane.
class BlobShadow final : public Renderer {
public:
    BlobShadow() : Renderer(Shader::Family::Flat) {}

    static void Describe(Fields<BlobShadow>& fields);

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    bool MayAddMeshes() const override { return false; }

private:
    Vector2 m_Size{1.2f};
    Color m_Color{0.09f, 0.07f, 0.2f, 0.45f};
};

}  // namespace Engine
