#include "engine/render/Mesh.h"

#include "base/Bytes.h"

namespace Engine {
namespace {

constexpr float kUnnoticedPixels = 1.75f;

bool IsSound(const Mesh::Level& level, size_t boneCount) {
    return level.outlinedCount <= level.solidCount && level.solidCount <= level.indices.size() &&
           std::ranges::all_of(level.indices, [&](uint32_t index) { return index < level.vertices.size(); }) &&
           std::ranges::all_of(level.vertices, [&](const Mesh::Vertex& vertex) { return vertex.bone < boneCount; });
}

}  // namespace

Mesh::Mesh(std::vector<Bone> bones, std::vector<Level> levels)
    : m_Bones(std::move(bones)), m_Levels(std::move(levels)) {
    if (m_Bones.empty() || m_Bones.size() > kMostBones || m_Levels.empty() ||
        !std::ranges::all_of(m_Levels, [this](const Level& level) { return IsSound(level, m_Bones.size()); })) {
        throw std::runtime_error("The mesh is damaged");
    }
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes) {
    Base::ByteReader reader(bytes);
    std::vector<Bone> bones(reader.ReadCount());
    for (Bone& bone : bones) bone = {std::string(reader.ReadText()), reader.Read<Matrix4>(), reader.Read<Bounds>()};
    std::vector<Level> levels(reader.ReadCount());
    for (Level& level : levels) {
        level = {reader.Read<float>(), reader.ReadArray<Vertex>(), reader.ReadArray<uint32_t>(),
                 reader.Read<uint32_t>(), reader.Read<uint32_t>()};
    }
    return std::make_shared<Mesh>(std::move(bones), std::move(levels));
}

std::string Mesh::Encode() const {
    Base::ByteWriter writer;
    writer.WriteCount(m_Bones.size());
    for (const Bone& bone : m_Bones) {
        writer.WriteText(bone.name);
        writer.Write(bone.rest);
        writer.Write(bone.bounds);
    }
    writer.WriteCount(m_Levels.size());
    for (const Level& level : m_Levels) {
        writer.Write(level.error);
        writer.WriteArray(level.vertices);
        writer.WriteArray(level.indices);
        writer.Write(level.outlinedCount);
        writer.Write(level.solidCount);
    }
    return writer.GetBytes();
}

Bounds Mesh::GetBounds() const {
    Bounds bounds;
    for (const Bone& bone : m_Bones) bounds.Include(bone.bounds.Transformed(bone.rest));
    return bounds;
}

Bounds Mesh::GetBounds(std::span<const Matrix4> placements) const {
    Bounds bounds;
    for (size_t i = 0; i < placements.size(); ++i) bounds.Include(m_Bones.at(i).bounds.Transformed(placements[i]));
    return bounds;
}

size_t Mesh::ChooseLevel(float pixelsPerUnit) const {
    size_t level = 0;
    while (level + 1 < m_Levels.size() && m_Levels[level + 1].error * pixelsPerUnit <= kUnnoticedPixels) ++level;
    return level;
}

}  // namespace Engine
