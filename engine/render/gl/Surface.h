#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

// A framebuffer with depth. A plain one keeps its colours in a texture; a multisampled one can only be copied from.
class Surface {
public:
    // Starts transparent.
    Surface(glm::ivec2 size, bool multisampled);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    glm::ivec2 GetSize() const { return m_Size; }
    uint32_t GetTextureId() const { return m_Texture; }

    // Makes it the target of drawing, all of it.
    void Bind() const;
    // The other has the same size.
    void CopyTo(const Surface& other) const;
    Bitmap Read() const;

private:
    glm::ivec2 m_Size;
    uint32_t m_Framebuffer = 0;
    uint32_t m_Texture = 0;
    uint32_t m_Samples = 0;
    uint32_t m_Depth = 0;
};

// Of the window round the picture, where its shape differs from the screen's.
inline constexpr Color kBarColor{0.05f, 0.07f, 0.13f};

// Clears what is being drawn to. The colour has straight alpha.
void ClearColor(Color color);
void ClearDepth();

}  // namespace Engine
