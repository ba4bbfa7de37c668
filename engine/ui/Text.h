#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

// A named set of a Text's fields. The asset's name is that of the style after kPrefix.
class TextStyle final : public Asset {
public:
    static constexpr std::string_view kKind = "text style";
    static constexpr std::string_view kPrefix = "style_";

    // Throws Base::ContentError.
    explicit TextStyle(const Node& fields);

    const Node& GetFields() const { return m_Fields; }

private:
    Node m_Fields;
};

// UTF-8 text in its object's rectangle. Its measures don't depend on the screen; its glyphs are rendered for the
// size they are seen at. The colour is that of the letters, and its alpha fades the outline too.
class Text : public Graphic, public Layout {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    float GetFontSize() const { return m_Size; }
    void SetFontSize(float size);
    void SetAlignment(Vector2 share);
    void SetWrap(bool wrap);
    // Whether text that is too large for the rectangle is drawn smaller. It is by default.
    void SetShrink(bool shrink);
    void SetOutline(float width, Color color);

    // At the full font size: the width without wrapping, and the height at the present width.
    float GetPreferredWidth() const;
    float GetPreferredHeight() const;
    // The lines and glyphs as they stand in the rectangle.
    TextLayout LayOut() const;

    std::shared_ptr<Texture> GetTexture() const override { return m_Texture; }
    Color GetTint() const override { return Color::White.WithAlpha(GetColor().a); }

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    bool IsMeshStale(float pixelsPerUnit) const override;

private:
    // What the mesh was built for, beside the text and its format.
    struct Built {
        Color color;
        float size = 0;
        float pixelsPerUnit = 0;
        int glyphGeneration = 0;

        bool operator==(const Built&) const = default;
    };

    void Measure() override;
    bool IsIdle() const override { return m_Fit == Fit::None; }
    void MarkTextDirty();
    TextFormat GetFormat() const;
    Vector2 GetPreferredSize(bool wrap) const;
    Built GetWanted(float pixelsPerUnit) const;

    std::string m_Text;
    mutable std::shared_ptr<Font> m_Font;  // The default font is looked up when it is first needed.
    float m_Size = 28;
    float m_LineHeight = 1.25f;
    float m_Spacing = 0;
    Spot m_Align;
    bool m_Wrap = false;
    bool m_Shrink = true;
    float m_Outline = 0;
    Color m_OutlineColor = Color::Black;
    float m_Shadow = 0;
    Fit m_Fit = Fit::None;

    Built m_Built;
    std::shared_ptr<Texture> m_Texture;
    std::optional<Vector2> m_FittedSize;
};

// The text of the first active Text at or below the object; nothing when there is none.
std::optional<std::string> FindShownText(const SceneObject& object);

}  // namespace Engine
