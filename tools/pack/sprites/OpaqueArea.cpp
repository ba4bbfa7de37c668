#include "tools/pack/sprites/OpaqueArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Pack {

// Which pixels of one level of a mipmap are surely opaque: those above page pixels that all are, whose mean is too
// however it is rounded. An odd last row or column is dropped, as the levels themselves drop it.
class OpaquePage::Level {
public:
    explicit Level(const Engine::Bitmap& page) : m_Width(page.width), m_Height(page.height) {
        m_Opaque.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height));
        for (std::size_t i = 0; i < m_Opaque.size(); ++i) m_Opaque[i] = page.pixels[i * 4 + 3] == 255;
    }

    Level Halved() const {
        Level half;
        half.m_Width = m_Width / 2, half.m_Height = m_Height / 2, half.m_Shift = m_Shift + 1;
        half.m_Opaque.resize(static_cast<std::size_t>(half.m_Width) * static_cast<std::size_t>(half.m_Height));
        for (int y = 0; y < half.m_Height; ++y) {
            for (int x = 0; x < half.m_Width; ++x) {
                half.m_Opaque[Index(x, y, half.m_Width)] =
                    Has(2 * x, 2 * y) && Has(2 * x + 1, 2 * y) && Has(2 * x, 2 * y + 1) && Has(2 * x + 1, 2 * y + 1);
            }
        }
        return half;
    }

    // Whether a sample at that point of the page, in its pixels, blends only opaque pixels of this level. Filtering
    // takes the four whose centres surround the point, even where one of them weighs nothing.
    bool IsOpaqueAt(double x, double y) const {
        const double scale = std::ldexp(1.0, -m_Shift);
        const auto left = static_cast<int>(std::floor(x * scale - 0.5));
        const auto bottom = static_cast<int>(std::floor(y * scale - 0.5));
        return Has(left, bottom) && Has(left + 1, bottom) && Has(left, bottom + 1) && Has(left + 1, bottom + 1);
    }

private:
    Level() = default;

    static std::size_t Index(int x, int y, int width) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    // Outside the level nothing counts as opaque.
    bool Has(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_Width && y < m_Height && m_Opaque[Index(x, y, m_Width)];
    }

    int m_Width = 0, m_Height = 0, m_Shift = 0;
    std::vector<uint8_t> m_Opaque;
};

namespace {

struct CellRect {
    int left = 0, bottom = 0, right = 0, top = 0;  // Right and top are past the last cell.
    long long GetArea() const { return static_cast<long long>(right - left) * (top - bottom); }
};

// The largest rectangle of cells that are all set, by the tallest column of set cells that ends in each row.
CellRect FindLargestRectangle(const std::vector<uint8_t>& cells, int width, int height) {
    CellRect best;
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);  // The last is a sentinel of height 0.
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int& column = heights[static_cast<std::size_t>(x)];
            column = cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]
                         ? column + 1
                         : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() &&
                   heights[static_cast<std::size_t>(rising.back())] >= heights[static_cast<std::size_t>(x)]) {
                const int tall = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const CellRect found{left, y + 1 - tall, x, y + 1};
                if (found.GetArea() > best.GetArea()) best = found;
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace

OpaquePage::OpaquePage(const Engine::Bitmap& page, int lastLevel) {
    m_Levels.push_back(Level(page));
    while (static_cast<int>(m_Levels.size()) <= lastLevel) m_Levels.push_back(m_Levels.back().Halved());
}

OpaquePage::~OpaquePage() = default;

Engine::Rect OpaquePage::FindArea(const Engine::Rect& place) const {
    // Which pixels filtering blends changes only at multiples of half a pixel, so cells of that size are exact.
    constexpr int kCellsPerPixel = 2;
    // A side inside the sprite stays this far off the cells beyond it, which the interpolation of a point may
    // reach by its rounding.
    constexpr float kRoundingMargin = 1.f / 16;

    const glm::ivec2 low(glm::floor(place.GetMin() * float(kCellsPerPixel)));
    const glm::ivec2 high(glm::ceil(place.GetMax() * float(kCellsPerPixel)));
    const glm::ivec2 size = glm::max(high - low, 0);
    std::vector<uint8_t> cells(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const double pageX = double(low.x + x) / kCellsPerPixel, pageY = double(low.y + y) / kCellsPerPixel;
            cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)] =
                std::ranges::all_of(m_Levels, [&](const Level& level) { return level.IsOpaqueAt(pageX, pageY); });
        }
    }
    const CellRect found = FindLargestRectangle(cells, size.x, size.y);
    if (found.GetArea() == 0) return {};

    Engine::Vector2 min = Engine::Vector2(low + glm::ivec2(found.left, found.bottom)) / float(kCellsPerPixel);
    Engine::Vector2 max = Engine::Vector2(low + glm::ivec2(found.right, found.top)) / float(kCellsPerPixel);
    for (const int axis : {0, 1}) {
        if (min[axis] > place.GetMin()[axis]) min[axis] += kRoundingMargin;
        if (max[axis] < place.GetMax()[axis]) max[axis] -= kRoundingMargin;
    }
    return Engine::Rect::FromCorners(min, max);
}

Engine::Rect FindOpaqueArea(const Engine::Bitmap& page, const Engine::Rect& place, int lastLevel) {
    return OpaquePage(page, lastLevel).FindArea(place);
}

}  // namespace Pack
