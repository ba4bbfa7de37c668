#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace Engine {

// A packed model: coloured triangles on rigid bones, at one or more levels of detail. It never changes. It keeps its
// packed bytes rather than its triangles, which only the GPU needs: each level is read from them when it is first
// drawn.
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

    // A level whole, as the packer assembles it and ReadLevel gives it.
    struct Level {
        float error = 0;  // How far it may stray from the first level, in model units.
        std::vector<Vertex> vertices;
        // The solid triangles come first, led by those that are worth outlining; then the see-through ones.
        std::vector<uint32_t> indices;
        uint32_t outlinedCount = 0;
        uint32_t solidCount = 0;
    };
    // What is known of a level without reading its triangles.
    struct LevelInfo {
        float error = 0;
        uint32_t indexCount = 0;
        uint32_t outlinedCount = 0;
        uint32_t solidCount = 0;
    };

    struct Bone {
        std::string name;  // Of the object that moves it; empty for the renderer's own.
        Matrix4 rest{1};   // Its placement in the model when there is no such object.
        Bounds bounds;
    };

    // There is at least one of each; the levels run from fine to coarse. Throws std::runtime_error if they are
    // damaged: see ReadLevel.
    Mesh(const std::vector<Bone>& bones, const std::vector<Level>& levels);
    // Packed bytes, which the mesh reads again for each level's triangles and so keeps, with `holder`, for as long as
    // it lives. Throws std::runtime_error for damage that shows without reading the triangles.
    Mesh(std::string_view bytes, std::shared_ptr<const void> holder);

    static std::shared_ptr<Mesh> Decode(std::string_view bytes, std::shared_ptr<const void> holder);
    // The same for bytes that only the mesh will hold.
    static std::shared_ptr<Mesh> Decode(std::string bytes);
    std::string Encode() const { return std::string(m_Bytes); }

    const std::vector<Bone>& GetBones() const { return m_Bones; }
    const std::vector<LevelInfo>& GetLevels() const { return m_Levels; }
    // Reads a level's triangles from the packed bytes, anew on each call: the mesh keeps no copy of them, since all
    // that draws them is the GPU's. Throws std::runtime_error if they are damaged, with an index past the vertices or
    // a vertex on a bone past the bones.
    Level ReadLevel(size_t level) const;
    // At rest.
    Bounds GetBounds() const;
    // With each bone at its placement.
    Bounds GetBounds(std::span<const Matrix4> placements) const;
    // The coarsest level that looks no different at that size.
    size_t ChooseLevel(float pixelsPerUnit) const;

private:
    struct Arrays {
        std::string_view vertices;
        std::string_view indices;
    };

    explicit Mesh(const std::shared_ptr<const std::string>& bytes) : Mesh(*bytes, bytes) {}

    std::string_view m_Bytes;
    std::shared_ptr<const void> m_Holder;
    std::vector<Bone> m_Bones;
    std::vector<LevelInfo> m_Levels;
    std::vector<Arrays> m_Arrays;  // Within m_Bytes, one for each level.
};

}  // namespace Engine
