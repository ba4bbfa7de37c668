/*
 * Keeps a text with its format, measures it, and builds its mesh of glyphs. The setters go through
 * MarkTextDirty, which drops the fitted size and marks the mesh, and GetFormat feeds the same
 * values to measuring and drawing. Measure resizes the object to its text. BuildMesh notes in
 * m_Built what it worked with, and IsMeshStale compares that with what is wanted now.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace Engine {

TextStyle::TextStyle(const Node& fields) : m_Fields(fields) {
    // Trying it finds its mistakes, and its font, when the style is loaded rather than when it is first used.
    Text trial;
    FieldsOf<Text>().Load(&trial, fields, nullptr);
}

void Text::Describe(Fields<Text>& fields) {
    // The style's fields are loaded straight into the text, which keeps no link to the style.
    fields.Shorthand("style", [](Text& text, const Node& node) {
        const auto style = Assets::Find<TextStyle>(std::string(TextStyle::kPrefix) + node.AsText());
        if (!style) node.Fail("There is no text style '" + node.AsText() + "'");
        FieldsOf<Text>().Load(&text, style->GetFields(), nullptr);
    });
    fields.Inherit<Graphic>();
    fields.Optional("text", &Text::m_Text);
    fields.Optional("font", &Text::m_Font);
    fields.Optional("size", &Text::m_Size);
    fields.Optional("lineHeight", &Text::m_LineHeight);
    fields.Optional("spacing", &Text::m_Spacing);
    fields.Optional("align", &Text::m_Align);
    fields.Optional("wrap", &Text::m_Wrap);
    fields.Optional("shrink", &Text::m_Shrink);
    fields.Optional("outline", &Text::m_Outline);
    fields.Optional("outlineColor", &Text::m_OutlineColor);
    fields.Optional("shadow", &Text::m_Shadow);
    fields.Optional("fit", &Text::m_Fit);
}

void Text::SetText(std::string text) {
    // Setting the same text again, as a label updated in every frame may do, costs no new layout
    // or mesh.
    if (text == m_Text) return;
    m_Text = std::move(text);
    MarkTextDirty();
}

void Text::SetFontSize(float size) {
    m_Size = size;
    MarkTextDirty();
}

void Text::SetAlignment(Vector2 share) {
    m_Align = {share};
    MarkTextDirty();
}

void Text::SetWrap(bool wrap) {
    m_Wrap = wrap;
    MarkTextDirty();
}

void Text::SetShrink(bool shrink) {
    m_Shrink = shrink;
    MarkTextDirty();
}

void Text::SetOutline(float width, Color color) {
    m_Outline = width;
    m_OutlineColor = color;
    MarkTextDirty();
}

void Text::MarkTextDirty() {
    m_FittedSize.reset();
    MarkMeshDirty();
}

TextFormat Text::GetFormat() const {
    // The format carries a bare pointer, so m_Font must hold the font for as long as the format is
    // in use.
    if (!m_Font) m_Font = Font::GetDefault();
    return {m_Font.get(), m_Size, m_LineHeight, m_Spacing, m_Align.share, m_Wrap, m_Shrink};
}

Vector2 Text::GetPreferredSize(bool wrap) const {
    TextFormat format = GetFormat();
    format.wrap = wrap;
    // With shrinking on, the result would follow the present rectangle instead of the text.
    format.shrink = false;
    return TextLayout::Make(m_Text, format, GetRect()).size;
}

float Text::GetPreferredWidth() const { return GetPreferredSize(false).x; }

float Text::GetPreferredHeight() const { return GetPreferredSize(m_Wrap).y; }

TextLayout Text::LayOut() const { return TextLayout::Make(m_Text, GetFormat(), GetRect()); }

void Text::Measure() {
    if (m_Fit == Fit::None) return;
    if (m_Fit != Fit::Height) {
        if (!m_FittedSize) m_FittedSize = GetPreferredSize(false);
    } else if (const float width = GetRect().width; !m_FittedSize || m_FittedSize->x != width) {
        // The height depends on the width when lines wrap, so the width is stored with it: a fit
        // made at 200 is measured again at 150.
        m_FittedSize = {width, GetPreferredHeight()};
    }
    Resize(Object(), m_Fit, *m_FittedSize);
}

Text::Built Text::GetWanted(float pixelsPerUnit) const {
    // Alpha is left out because GetTint applies it at drawing, so fading a text doesn't make its
    // mesh stale.
    return {GetColor().WithAlpha(1), m_Size, pixelsPerUnit, GlyphCache::GetGeneration()};
}

bool Text::IsMeshStale(float pixelsPerUnit) const { return m_Built != GetWanted(pixelsPerUnit); }

void Text::BuildMesh(UIMesh& mesh, const Rect& /*rect*/, float pixelsPerUnit) {
    const TextLayout layout = LayOut();
    // Outline and shadow shrink with the letters: size 28 laid out at 14 gives 0.5, and an outline
    // of 2 is drawn as 1. A size of zero gives 0 instead of a division by zero.
    const float shrunk = m_Size > 0 ? layout.fontSize / m_Size : 0;
    m_Texture = GlyphCache::BuildMesh(
        mesh, layout, {GetColor().WithAlpha(1), m_OutlineColor, m_Outline * shrunk, m_Shadow * shrunk}, pixelsPerUnit);
    // Taken after the glyphs are built, so that a cache generation that changes during the build
    // doesn't make the new mesh look stale.
    m_Built = GetWanted(pixelsPerUnit);
}

std::optional<std::string> FindShownText(const SceneObject& object) {
    const Handle<Text> text = object.GetComponentInChildren<Text>();
    // A Text that is empty still gives a value, an empty string.
    return text ? std::optional(text->GetText()) : std::nullopt;
}

}  // namespace Engine
