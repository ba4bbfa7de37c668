#include "engine/render/gl/Uploads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/Pixels.h"

namespace Engine {
namespace {

// Of a white picture only the alpha is kept, which the texture hands back as every component (see MakeStorage):
// weighted by its alpha, white is the alpha itself.
void UploadRows(int level, int y, int width, int rows, const uint8_t* pixels, bool isWhite) {
    if (!isWhite) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    std::vector<uint8_t> alphas(static_cast<size_t>(width) * static_cast<size_t>(rows));
    for (size_t i = 0; i < alphas.size(); ++i) alphas[i] = pixels[i * 4 + 3];
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, rows, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// One level of a picture as its rows arrive from the top down: it uploads them in bands if it is stored, and halves
// them for the next level, so that no whole level is ever held. The levels are made here because the software
// renderer's own mipmapping first compiles a blitter, which costs more than a frame.
class LevelWriter {
public:
    LevelWriter(glm::ivec2 size, int level, bool isStored, bool isWhite, LevelWriter* next)
        : m_Size(size), m_Level(level), m_IsWhite(isWhite), m_Next(next), m_BandTop(size.y) {
        const size_t rowBytes = static_cast<size_t>(size.x) * 4;
        if (isStored) m_Band.resize(rowBytes * kBandRows);
        if (next) m_Upper.resize(rowBytes), m_Half.resize(static_cast<size_t>(next->m_Size.x) * 4);
    }

    void Take(int y, std::span<uint8_t> row) {
        if (!m_Band.empty()) Store(y, row);
        if (!m_Next) return;
        if (y % 2 == 1) {
            std::ranges::copy(row, m_Upper.begin());
        } else if (y / 2 < m_Next->m_Size.y) {
            Pixels::HalveRow(y + 1 < m_Size.y ? m_Upper.data() : row.data(), row.data(), m_Size.x, m_Half.data());
            m_Next->Take(y / 2, m_Half);
        }
    }

private:
    static constexpr int kBandRows = 32;

    // The band holds the rows from m_BandTop - kBandRows up.
    void Store(int y, std::span<const uint8_t> row) {
        const size_t rowBytes = row.size();
        const int first = m_BandTop - kBandRows;
        std::ranges::copy(row, m_Band.begin() + static_cast<ptrdiff_t>(y - first) * static_cast<ptrdiff_t>(rowBytes));
        if (y != std::max(first, 0)) return;
        UploadRows(m_Level, y, m_Size.x, m_BandTop - y, m_Band.data() + static_cast<size_t>(y - first) * rowBytes,
                   m_IsWhite);
        m_BandTop = y;
    }

    glm::ivec2 m_Size;
    int m_Level;
    bool m_IsWhite;
    LevelWriter* m_Next;
    int m_BandTop;
    std::vector<uint8_t> m_Band, m_Upper, m_Half;
};

}  // namespace

glm::ivec2 SizeOfLevel(int width, int height, int level) {
    glm::ivec2 size(width, height);
    for (; level > 0; --level) size = glm::max(size / 2, 1);
    return size;
}

void MakeStorage(glm::ivec2 size, int levels, bool isWhite) {
    glTexStorage2D(GL_TEXTURE_2D, levels, isWhite ? GL_R8 : GL_RGBA8, size.x, size.y);
    if (!isWhite) return;
    for (const GLenum component : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, component, GL_RED);
}

void UploadLevels(const Texture& texture, int first, int count) {
    constexpr int kClearRows = 32;
    // A page of glyphs is kept as its alphas, which are all that the GPU keeps of it too. Weighted by its alpha, white
    // is the alpha itself, so they go as they are, and the rows above the ones kept go as bands of transparent ones.
    const std::span<const uint8_t> alphas = texture.GetAlphas();
    if (texture.IsWhite() && !alphas.empty() && first == 0 && count == 1) {
        const int width = texture.GetWidth(), height = texture.GetHeight();
        const int kept = static_cast<int>(alphas.size()) / width;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, kept, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
        const std::vector<uint8_t> clear(static_cast<size_t>(width) * std::min(kClearRows, height - kept));
        for (int y = kept; y < height; y += kClearRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(kClearRows, height - y), GL_RED, GL_UNSIGNED_BYTE,
                            clear.data());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    const auto upload = [&](const auto& read) {
        std::vector<std::unique_ptr<LevelWriter>> writers(static_cast<size_t>(first + count));
        for (int level = first + count - 1; level >= 0; --level) {
            writers[level] = std::make_unique<LevelWriter>(
                SizeOfLevel(texture.GetWidth(), texture.GetHeight(), level), level - first, level >= first,
                texture.IsWhite(), level + 1 < first + count ? writers[level + 1].get() : nullptr);
        }
        return read([&](int y, std::span<uint8_t> row) {
            Pixels::Premultiply(row);
            writers.front()->Take(y, row);
        });
    };
    if (upload([&](const Bitmap::RowTaker& take) { return texture.ReadRows(take); })) return;
    Bitmap bitmap = texture.CopyBitmap();
    upload([&bitmap](const Bitmap::RowTaker& take) {
        const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
        for (int y = bitmap.height - 1; y >= 0; --y)
            take(y, std::span(bitmap.pixels).subspan(static_cast<size_t>(y) * rowBytes, rowBytes));
        return true;
    });
}

}  // namespace Engine
