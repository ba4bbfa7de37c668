#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// Shows a sprite, or a plain rectangle of its colour when it has none. A sprite with slices keeps its corners and
// stretches its middle; any other fills the rectangle, or fits inside it when the aspect is kept.
class Image : public Graphic {
public:
    // How the fill amount uncovers it: from a side, or around the centre from the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetKeepAspect(bool keep);
    // How much a sliced sprite's corners are scaled.
    float GetSliceScale() const { return m_SliceScale; }

    Fill GetFill() const { return m_Fill; }
    void SetFill(Fill fill);
    // From 0 to 1.
    float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    // The size that the sprite was drawn for, in canvas units; zero without one.
    Vector2 GetNativeSize() const;
    // Gives the object that size. Does nothing without a sprite.
    void SetNativeSize();
    float GetPreferredWidth() const { return GetNativeSize().x; }

    std::shared_ptr<Texture> GetTexture() const override;
    std::optional<Rect> GetOpaqueUv() const override;

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    bool IsMeshStale(float /*pixelsPerUnit*/) const override { return m_FillAmount != m_BuiltAmount; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    bool m_KeepAspect = false;
    bool m_Hollow = false;
    float m_SliceScale = 1;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    float m_BuiltAmount = 1;
};

constexpr auto EnumNames(Image::Fill) {
    using enum Image::Fill;
    return std::to_array<EnumName<Image::Fill>>({{"none", None},
                                                 {"left", FromLeft},
                                                 {"right", FromRight},
                                                 {"bottom", FromBottom},
                                                 {"top", FromTop},
                                                 {"clockwise", Clockwise},
                                                 {"anticlockwise", Anticlockwise}});
}

// Shows a whole texture, such as a camera's picture, or a plain rectangle when it has none.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    std::shared_ptr<Texture> GetTexture() const override { return m_Texture; }
    std::optional<Rect> GetOpaqueUv() const override {
        return m_Texture ? std::nullopt : std::optional<Rect>(kEverywhere);
    }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    void SetUvRect(const Rect& uv);

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Uv{0, 0, 1, 1};
};

}  // namespace Engine
