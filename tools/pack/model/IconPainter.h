#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"

namespace Pack {

struct IconStyle {
    glm::ivec2 size{128};  // In pixels, as is the outline.
    float outline = 0;
    Engine::Vector3 view{15, 30, 0};
    // A point of the model to centre on, and the height to show round it. Without it, the whole model is fitted.
    std::optional<Engine::Vector4> focus;
    std::optional<Engine::Color> silhouette;
};

// The rotation of a camera that looks at a model from `view`: degrees above it, round from its front toward its right
// side, and of roll.
inline Engine::Quaternion ViewRotation(Engine::Vector3 view) {
    return Engine::FromEuler(view + Engine::Vector3(0, 180, 0));
}

// Draws the mesh at rest under studio light, without perspective, on the CPU.
Engine::Bitmap PaintIcon(const Engine::Mesh& mesh, const IconStyle& style);

}  // namespace Pack
