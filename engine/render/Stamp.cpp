/*
 * Paints the engine's own shapes by formula into one 512 by 512 sheet and hands out a sprite for
 * each. The first request builds the sprites, which share a texture that holds the painting
 * function instead of pixels. When pixels are needed, the sheet is filled cell by cell. A stamp's
 * place in the enum decides its cell, and painter and sprites find that cell through the same
 * formula, so they can't disagree.
 */
#include "engine/render/Stamp.h"

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr int kCell = 128;
// The sheet is as many cells high as wide, so it has room for 16 stamps; more need another column.
constexpr int kColumns = 4;
// Left unpainted on each side of a cell, so that smooth filtering at a sprite's edge doesn't pick
// up its neighbour.
constexpr int kMargin = 2;
constexpr int kSide = kCell - 2 * kMargin;

// 1 inside a shape and 0 outside, by the distance from its edge.
float Inside(float distance) { return glm::smoothstep(0.03f, -0.03f, distance); }
// The clamp keeps the base of the power from going negative past radius 1. At radius 0.5 this
// gives 0.75 to the power 2.5, about 0.49.
float Falloff(float radius) { return std::pow(Clamp01(1 - radius * radius), 2.5f); }
Color White(float alpha) { return Color::White.WithAlpha(alpha); }

// A cloud of overlapping balls, shaded from the upper left.
Color Puff(Vector2 point) {
    static const Vector3 kBalls[] = {{0, 0, 0.62f},          {-0.5f, -0.16f, 0.42f}, {0.5f, -0.1f, 0.43f},
                                     {-0.25f, 0.45f, 0.42f}, {0.3f, 0.42f, 0.38f},   {0.05f, -0.5f, 0.41f}};
    const auto distance = [](Vector2 from) {
        float nearest = 1;
        for (const Vector3 ball : kBalls) nearest = std::min(nearest, glm::distance(from, Vector2(ball)) - ball.z);
        return nearest;
    };
    // The shade is read from a point shifted right and down. Near the lower right rim that point
    // is already outside the cloud, so the pixel darkens towards 0.8.
    const float shade = glm::mix(1.f, 0.8f, glm::smoothstep(-0.15f, 0.1f, distance(point + Vector2(0.16f, -0.22f))));
    return {shade, shade, shade, glm::smoothstep(0.04f, -0.1f, distance(point))};
}

// The stamp at a point from (-1, -1) to (1, 1).
Color Sample(Stamp stamp, Vector2 point) {
    const float radius = glm::length(point), angle = std::atan2(point.x, point.y);
    const Vector2 off = glm::abs(point);
    switch (stamp) {
        case Stamp::Soft: return White(Falloff(radius));
        case Stamp::Disc: return White(Inside(radius - 0.95f));
        case Stamp::Ring: return White(Inside(radius - 0.95f) * std::pow(Clamp01((radius - 0.55f) / 0.33f), 2.f));
        case Stamp::Spark: return White(glm::smoothstep(1.f, 0.55f, off.x + off.y * off.y));
        case Stamp::Star:
            return White(Inside(std::sqrt(off.x) + std::sqrt(off.y) - 1.02f) + 0.45f * Falloff(radius * 1.4f));
        case Stamp::Flash: {
            // Peaks at 1 every 45 degrees, which makes eight spikes. The cosine below then reaches
            // 0.97 for the upright and level ones and 0.71 for the diagonals, with 0.36 between
            // them.
            const float spike = std::abs(Repeat(angle * 4 / kPi, 1) * 2 - 1);
            const float reach = 0.36f + spike * spike * (0.48f + 0.13f * std::cos(angle * 4));
            return White(Inside(radius - reach) + 0.5f * Falloff(radius));
        }
        case Stamp::Puff: return Puff(point);
        case Stamp::Chip: {
            // The greatest of several straight-edge distances is negative only where all of them
            // are, which cuts out a convex, uneven polygon.
            const float edge = std::max({point.x + point.y * 0.4f, -point.x * 0.9f + point.y * 0.55f,
                                         -point.y - point.x * 0.25f, off.x - 0.2f, off.y - 0.2f});
            const float shade = point.x * 0.6f > point.y ? 0.78f : 1;
            return {shade, shade, shade, Inside(edge - 0.7f)};
        }
        case Stamp::Square: return White(Inside(std::max(off.x, off.y) - 0.94f));
        case Stamp::Flame: {
            const float height = Clamp01(point.y * 0.5f + 0.5f);
            // The half width is 0 at the bottom and the top, and widest, about 0.89, a third of
            // the way up.
            return White(glm::smoothstep(0.f, -0.22f, off.x - 2.3f * std::sqrt(height) * (1 - height)));
        }
        case Stamp::Beam: return White(glm::smoothstep(1.f, 0.25f, off.x));
        case Stamp::Shadow:
        case Stamp::Count: break;
    }
    return White(glm::smoothstep(1.f, 0.45f, radius));
}

glm::ivec2 CornerOf(int index) { return {index % kColumns * kCell + kMargin, index / kColumns * kCell + kMargin}; }

Bitmap PaintSheet() {
    Bitmap sheet = Bitmap::Blank(kCell * kColumns, kCell * kColumns);
    for (int index = 0; index < static_cast<int>(Stamp::Count); ++index) {
        const glm::ivec2 corner = CornerOf(index);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Samples pixel centres: column 0 gives -0.992 and column 123 gives 0.992.
                const Vector2 point = (Vector2(x, y) + 0.5f) * (2.f / kSide) - 1.f;
                sheet.SetPixel(corner.x + x, corner.y + y, Sample(static_cast<Stamp>(index), point));
            }
        }
    }
    return sheet;
}

std::vector<Sprite> MakeSprites() {
    // Painted again only for a new GPU context, which is rare enough not to keep the pixels for.
    const auto texture = std::make_shared<Texture>(kCell * kColumns, kCell * kColumns, PaintSheet);
    std::vector<Sprite> sprites;
    for (int index = 0; index < static_cast<int>(Stamp::Count); ++index) {
        const Vector2 corner(CornerOf(index));
        sprites.emplace_back(texture, Sprite::Layout{Rect::FromCorners(corner, corner + Vector2(kSide))});
    }
    return sprites;
}

}  // namespace

const Sprite& GetStampSprite(Stamp stamp) {
    static const std::vector<Sprite> sprites = MakeSprites();
    // Stamp::Count has no sprite, and at() throws for it.
    return sprites.at(static_cast<size_t>(stamp));
}

}  // namespace Engine
