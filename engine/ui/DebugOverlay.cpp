#include "engine/ui/DebugOverlay.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace Engine {
namespace {

constexpr float kLettersAcross = 36;  // The font size is the screen's width over this.

}  // namespace

Base::Signal<DebugOverlay&>& DebugOverlay::Drawing() {
    static Base::Signal<DebugOverlay&> signal;
    return signal;
}

std::vector<DebugOverlay::Line> DebugOverlay::Collect() {
    DebugOverlay overlay;
    Drawing()(overlay);
    return std::move(overlay.m_Labels);
}

void DebugOverlay::Draw(DrawList& list) {
    if (list.GetView().camera) return;
    const std::vector<Line> lines = Collect();
    if (lines.empty()) return;

    const std::shared_ptr<Font> font = Font::GetDefault();
    const Vector2 screen = list.GetView().pixelSize;
    const float size = screen.x / kLettersAcross;
    const TextFormat format{.font = font.get(), .size = size, .align = {0, 1}, .wrap = true, .shrink = false};
    Rect room = Margins{size / 2, size / 2, size / 2, 0}.Shrink(Rect::FromCorners({}, screen));
    UIMesh mesh;
    for (const Line& line : lines) {
        if (room.height <= 0) return;
        const TextLayout layout = TextLayout::Make(line.text, format, room);
        const auto texture = GlyphCache::BuildMesh(mesh, layout, {line.color, Color::Black, size / 10}, 1);
        list.AddTriangles({.texture = texture, .sortingOrder = std::numeric_limits<int>::max(), .depthTest = false},
                          mesh.vertices, mesh.indices);
        room.height -= static_cast<float>(layout.lineCount) * format.lineHeight * size;
    }
}

}  // namespace Engine
