/*
 * Packs rendered glyphs into one shared page and builds text meshes from quads that point into it.
 * BuildMesh chooses a pixel size, and AddLayer looks up each glyph through Find, which renders and
 * places those not yet on the page. When one doesn't fit, a new, larger page is started and the
 * mesh is built again from the beginning. The page and its generation are global state behind
 * every call.
 */
#include "engine/ui/text/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace Engine::GlyphCache {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kLargestGlyph = 192;
constexpr int kBorder = 1;  // Empty pixels around a glyph, for the filter to fade into.
constexpr int kShelfStep = 8;
constexpr float kGrowthSteps = 4;  // To a pixel.

// Growth is counted in quarter pixels and drop in whole ones, so that nearly equal outlines share
// a slot.
struct Key {
    int font;
    unsigned glyph;
    int pixelSize, growth, drop;

    auto operator<=>(const Key&) const = default;
};

struct Slot {
    Rect place;  // In its own pixels, from the glyph's origin.
    Rect uv;
};

struct Shelf {
    int y, height, used;
};

struct Page {
    std::shared_ptr<Texture> texture;
    std::map<Key, Slot> slots;
    std::vector<Shelf> shelves;
};

Page g_Page;
int g_Generation = 0;

void StartPage(int side) {
    g_Page = {std::make_shared<Texture>(side, side)};
    g_Page.texture->SetWhite(true);
    ++g_Generation;
}

// Small text is rendered at up to twice its size, which keeps it crisp between pixels and while it is scaled up.
// The steps keep texts of nearly the same size from filling the cache.
int ChoosePixelSize(float shownPixels) {
    constexpr float kOversampledUpTo = 56;
    const float wanted = std::max(std::min(shownPixels * 2, kOversampledUpTo), shownPixels * 1.25f);
    const int step = wanted <= kOversampledUpTo ? 2 : 8;
    // Rounds down to a step: 10 shown pixels give 20, 40 give 56, and 60 want 75 but get 72. The
    // lower bound keeps tiny text from a size of 0.
    return std::clamp(static_cast<int>(wanted) / step * step, step, kLargestGlyph);
}

std::optional<glm::ivec2> Reserve(int width, int height) {
    const int side = g_Page.texture->GetWidth();
    // Rounding up to steps of 8, as from 21 to 24, lets glyphs of similar height share a shelf.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : g_Page.shelves) {
        if (shelf.height == height && shelf.used + width <= side) {
            // The old fill mark is the new glyph's x.
            return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
        }
    }
    const int y = g_Page.shelves.empty() ? 0 : g_Page.shelves.back().y + g_Page.shelves.back().height;
    if (y + height > side || width > side) return std::nullopt;
    g_Page.shelves.push_back({y, height, width});
    return glm::ivec2(0, y);
}

Bitmap ToBitmap(const Font::Picture& picture, int drop) {
    Bitmap bitmap = Bitmap::Blank(picture.width + 2 * kBorder, picture.height + drop + 2 * kBorder);
    // Every pixel is white and only alpha varies, so filtering at the edges doesn't mix in a dark
    // colour.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 4 == 3 ? 0 : 255;
    // Stamps the glyph once for each pixel of the drop, which draws the shadow out as one solid
    // shape. Rows run from the bottom up, so the last stamp is the glyph in its proper place.
    // Taking the larger alpha keeps overlaps from adding up.
    for (int lift = 0; lift <= drop; ++lift) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                std::uint8_t& alpha = bitmap.pixels[((y + lift + kBorder) * bitmap.width + x + kBorder) * 4 + 3];
                alpha = std::max(alpha, picture.coverage[y * picture.width + x]);
            }
        }
    }
    return bitmap;
}

// Null when the page is full.
const Slot* Find(const Font& font, const Key& key) {
    if (const auto known = g_Page.slots.find(key); known != g_Page.slots.end()) return &known->second;
    const Font::Picture picture = font.Render(key.glyph, key.pixelSize, static_cast<float>(key.growth) / kGrowthSteps);
    const Bitmap bitmap = ToBitmap(picture, key.drop);
    const std::optional<glm::ivec2> corner = Reserve(bitmap.width, bitmap.height);
    if (!corner) return nullptr;
    g_Page.texture->Update(corner->x, corner->y, bitmap);

    const Vector2 size(bitmap.width, bitmap.height);
    // Undoes the border and the drop: with a drop of 3, the topmost stamp starts at row 4, and the
    // corner lies 4 below the glyph's bottom.
    const Vector2 low(picture.left - kBorder, picture.bottom - key.drop - kBorder);
    const Vector2 page = g_Page.texture->GetSize();
    // Map nodes don't move, so the pointer holds until the page is replaced.
    return &(g_Page.slots[key] = {Rect::FromCorners(low, low + size),
                                  Rect::FromCorners(Vector2(*corner) / page, (Vector2(*corner) + size) / page)});
}

// False when the page filled up.
bool AddLayer(UIMesh& mesh, const TextLayout& layout, int pixelSize, Color color, float growth, float drop) {
    // Canvas units to a rendered pixel: size 28 rendered at 56 gives 0.5, so an outline of 2 units
    // is 4 pixels, or 16 in the key.
    const float unit = layout.fontSize / static_cast<float>(pixelSize);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Slot* slot = Find(*glyph.font, {glyph.font->GetId(), glyph.index, pixelSize,
                                              static_cast<int>(std::lround(growth / unit * kGrowthSteps)),
                                              static_cast<int>(std::lround(drop / unit))});
        if (!slot) return false;
        mesh.AddQuad(
            Rect::FromCorners(glyph.origin + slot->place.GetMin() * unit, glyph.origin + slot->place.GetMax() * unit),
            slot->uv, color);
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> BuildMesh(UIMesh& mesh, const TextLayout& layout, const Paint& paint, float pixelsPerUnit) {
    if (!g_Page.texture) StartPage(kFirstSide);
    if (layout.fontSize <= 0) return g_Page.texture;
    const int pixelSize = ChoosePixelSize(layout.fontSize * pixelsPerUnit);
    const bool outlined = paint.outline > 0 || paint.shadow > 0;
    const auto build = [&] {
        // A failed attempt leaves quads that point into the old page, so each attempt starts
        // empty.
        mesh.Clear();
        // The outline goes in first, so that the text is drawn over it.
        return (!outlined || AddLayer(mesh, layout, pixelSize, paint.outlineColor, paint.outline, paint.shadow)) &&
               AddLayer(mesh, layout, pixelSize, paint.color, 0, 0);
    };
    if (!build()) {
        StartPage(kLargestSide);
        build();
    }
    return g_Page.texture;
}

int GetGeneration() { return g_Generation; }

// The generation changes only when the next BuildMesh starts a page.
void Clear() { g_Page = {}; }

}  // namespace Engine::GlyphCache
