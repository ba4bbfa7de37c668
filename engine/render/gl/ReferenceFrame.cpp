/*
 * Draws a fixed load and waits for it to finish, so that the call can be timed. The constructor
 * compiles a minimal program and fills one static buffer with a grid of cells, row after row, and
 * a full-screen quad at its end. Draw relies on that order to find each row and the quad by offset
 * alone. It doesn't restore the GL state that it changes.
 */
#include "engine/render/gl/ReferenceFrame.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// One call for each row of cells, and two triangles to a cell, so that together they cover the screen once.
constexpr int kRows = 100;
constexpr int kColumns = 200;
constexpr int kCellVertices = 6;
// 200 cells of 6 vertices make 1,200 to a row, so row 2 starts at vertex 2,400 and the quad after
// all 100 rows at 120,000.
constexpr int kRowVertices = kColumns * kCellVertices;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
out vec4 shade;
void main() { shade = color; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 shade;
out vec4 result;
void main() { result = shade; })";

struct Vertex {
    Vector2 position;
    Vector4 color;
};

// The two triangles share the diagonal from (0, 0) to (1, 1). The corner's step doubles as red and
// green; the alpha of 0.5 matters only where blending is on, for the last quad.
void AddCell(std::vector<Vertex>& vertices, Vector2 corner, Vector2 size) {
    for (const Vector2 step : {Vector2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        vertices.push_back({corner + step * size, {step, 1, 0.5f}});
    }
}

}  // namespace

ReferenceFrame::ReferenceFrame(glm::ivec2 size) : m_Surface(size, false), m_Program(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_Program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(m_Program);

    std::vector<Vertex> vertices;
    // Clip space is 2 units wide and high, so a cell measures 0.01 by 0.02. Cell 201, for example,
    // is column 1 of row 1, with its corner at (-0.99, -0.98).
    const Vector2 cell = 2.f / Vector2(kColumns, kRows);
    for (int i = 0; i < kRows * kColumns; ++i)
        AddCell(vertices, Vector2(i % kColumns, i / kColumns) * cell - 1.f, cell);
    AddCell(vertices, Vector2(-1), Vector2(2));

    glGenVertexArrays(1, &m_Array);
    glGenBuffers(1, &m_Buffer);
    // Bound before the attributes are described, because the vertex array records them, along with
    // the buffer bound at each glVertexAttribPointer.
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

ReferenceFrame::~ReferenceFrame() {
    glDeleteProgram(m_Program);
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(1, &m_Buffer);
}

void ReferenceFrame::Draw() const {
    m_Surface.Bind();
    ClearColor(Color::Black);
    ClearDepth();
    glUseProgram(m_Program);
    glBindVertexArray(m_Array);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (int row = 0; row < kRows; ++row) glDrawArrays(GL_TRIANGLES, row * kRowVertices, kRowVertices);
    // The quad lies at the same depth as the cells, so it is drawn without the depth test, and
    // blends half and half with what is beneath.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, kRows * kRowVertices, kCellVertices);
    glFinish();
}

}  // namespace Engine
