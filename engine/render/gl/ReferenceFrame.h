#pragma once

#include "engine/render/gl/Surface.h"

namespace Engine {

// The yardstick for drawing speed: a bare loop that clears, draws 40,000 small unlit triangles in 100 calls and blends
// one full-screen layer. It uses nothing of the renderer, so its time tells how fast the machine is just now.
// A graphics context must be current for as long as it exists.
class ReferenceFrame {
public:
    explicit ReferenceFrame(glm::ivec2 size);
    ~ReferenceFrame();

    // Returns once it is drawn.
    void Draw() const;

private:
    Surface m_Surface;
    uint32_t m_Program = 0;
    uint32_t m_Array = 0;
    uint32_t m_Buffer = 0;
};

}  // namespace Engine
