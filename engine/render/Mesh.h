#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace Engine {

// A packed model: coloured triangles on rigid bones, at one or more levels of detail. It never changes.
class Mesh final : public Asset {
public:
    static constexpr std::string_view kKind = "mesh";
    // As many placements as fit the uniforms that every device has.
    static constexpr size_t kMostBones = 64;

    struct Vertex {
        Vector3 position;  // Relative to its bone.
        std::array<int8_t, 3> normal;
        uint8_t bone;
        std::array<uint8_t, 4> color;   // What takes the light, and opacity.
        std::array<uint8_t, 4> glow;    // What is added regardless, and gloss.
        std::array<int8_t, 4> outward;  // Where the outline pushes it. Unlike the normal, it has no creases.
    };

    struct Level {
        float error = 0;  // How far it may stray from the first level, in model units.
        std::vector<Vertex> vertices;
        // The solid triangles come first, led by those that are worth outlining; then the see-through ones.
        std::vector<uint32_t> indices;
        uint32_t outlinedCount = 0;
        uint32_t solidCount = 0;
    };

    struct Bone {
        std::string name;  // Of the object that moves it; empty for the renderer's own.
        Matrix4 rest{1};   // Its placement in the model when there is no such object.
        Bounds bounds;
    };

    // There is at least one of each; the levels run from fine to coarse.
    Mesh(std::vector<Bone> bones, std::vector<Level> levels);

    // Throws std::runtime_error for damaged bytes.
    static std::shared_ptr<Mesh> Decode(std::string_view bytes);
    std::string Encode() const;

    const std::vector<Bone>& GetBones() const { return m_Bones; }
    const std::vector<Level>& GetLevels() const { return m_Levels; }
    // At rest.
    Bounds GetBounds() const;
    // With each bone at its placement.
    Bounds GetBounds(std::span<const Matrix4> placements) const;
    // The coarsest level that looks no different at that size.
    size_t ChooseLevel(float pixelsPerUnit) const;

private:
    std::vector<Bone> m_Bones;
    std::vector<Level> m_Levels;
};

}  // namespace Engine
