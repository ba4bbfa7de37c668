/*
 * Draws into framebuffers off the screen, with colours weighted by their alpha. The constructor
 * binds the new framebuffer and then attaches to whatever is bound, so that order matters. A
 * multisampled surface reaches a texture by CopyTo into a plain one, while Read turns the pixels
 * back to straight alpha. Binding, copying and clearing all change the context's state and don't
 * restore it.
 */
#include "engine/render/gl/Surface.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int kSamples = 4;  // Every ES 3.0 device has as many.

// Attaches to the framebuffer bound at the time, so the caller binds its own first. With 0 samples
// the storage is an ordinary single-sampled one.
GLuint AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 corner) {
    // The scissor test would clip the blit as well. From a multisampled source the blit also
    // resolves the samples, and ES 3.0 then demands equal rectangles, so `corner` must be zero
    // there.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Surface::Surface(glm::ivec2 size, bool multisampled) : m_Size(size) {
    glGenFramebuffers(1, &m_Framebuffer);
    Bind();
    if (multisampled) {
        m_Samples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    } else {
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    }
    // Depth needs as many samples as the colours, or the framebuffer is incomplete.
    m_Depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
    ClearColor(Color::Clear);
}

Surface::~Surface() {
    // GL ignores the name 0, so the colour buffer that wasn't made needs no test.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
    glDeleteRenderbuffers(1, &m_Samples);
    glDeleteRenderbuffers(1, &m_Depth);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void Surface::CopyTo(const Surface& other) const { Copy(m_Framebuffer, other.m_Framebuffer, m_Size, {0, 0}); }

Bitmap Surface::Read() const {
    Bitmap bitmap = Bitmap::Blank(m_Size.x, m_Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        const int alpha = bitmap.pixels[at + 3];
        // At alpha 0 there is nothing to divide by, and at 255 nothing changes. Otherwise a stored
        // 64 at alpha 128 becomes 64 * 255 / 128 = 127, and the limit catches a component greater
        // than its alpha.
        if (alpha == 0 || alpha == 255) continue;
        for (size_t i = at; i < at + 3; ++i) bitmap.pixels[i] = std::min(bitmap.pixels[i] * 255 / alpha, 255);
    }
    return bitmap;
}

void ClearColor(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so with writing off it would clear nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Engine
