/*
 * Packs models into bytes and reads them back in two stages. Construction reads the bones and a
 * summary of each level, and keeps views of the vertex and index bytes; ReadLevel later copies one
 * level's triangles out of those views and checks them. A mesh built from bones and levels is
 * packed first and then goes through the same reading as one from a package. The views point into
 * the packed bytes, so the holder has to live as long as the mesh.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>

#include "base/Bytes.h"
#include "engine/assets/Package.h"

namespace Engine {
namespace {

constexpr float kUnnoticedPixels = 1.75f;

// The counts are nested prefixes of the index list: outlined triangles lie within the solid ones,
// and those within the whole.
bool AreCountsSound(uint32_t outlinedCount, uint32_t solidCount, size_t indexCount) {
    return outlinedCount <= solidCount && solidCount <= indexCount;
}

bool IsSound(const Mesh::Level& level, size_t boneCount) {
    return AreCountsSound(level.outlinedCount, level.solidCount, level.indices.size()) &&
           std::ranges::all_of(level.indices, [&](uint32_t index) { return index < level.vertices.size(); }) &&
           std::ranges::all_of(level.vertices, [&](const Mesh::Vertex& vertex) { return vertex.bone < boneCount; });
}

std::shared_ptr<const std::string> Pack(const std::vector<Mesh::Bone>& bones, const std::vector<Mesh::Level>& levels) {
    if (!std::ranges::all_of(levels, [&](const Mesh::Level& level) { return IsSound(level, bones.size()); })) {
        throw std::runtime_error("The mesh is damaged");
    }
    // The order of writing here is the order in which the constructor reads; change both together.
    Base::ByteWriter writer;
    writer.WriteCount(bones.size());
    for (const Mesh::Bone& bone : bones) {
        writer.WriteText(bone.name);
        writer.Write(bone.rest);
        writer.Write(bone.bounds);
    }
    writer.WriteCount(levels.size());
    for (const Mesh::Level& level : levels) {
        writer.Write(level.error);
        writer.WriteArray(level.vertices);
        writer.WriteArray(level.indices);
        writer.Write(level.outlinedCount);
        writer.Write(level.solidCount);
    }
    return std::make_shared<const std::string>(writer.GetBytes());
}

// Whole items only, as ByteReader::ReadArray reads them.
template <class T>
std::string_view WholeItems(std::string_view bytes) {
    return bytes.substr(0, bytes.size() / sizeof(T) * sizeof(T));
}

// The bytes must be a whole number of items, as WholeItems leaves them, or the copy would run past
// the vector. Copying bytewise also spares the packed data from having to be aligned for T.
template <class T>
std::vector<T> Copy(std::string_view bytes) {
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty()) std::memcpy(static_cast<void*>(values.data()), bytes.data(), bytes.size());
    return values;
}

}  // namespace

Mesh::Mesh(const std::vector<Bone>& bones, const std::vector<Level>& levels) : Mesh(Pack(bones, levels)) {}

Mesh::Mesh(std::string_view bytes, std::shared_ptr<const void> holder) : m_Bytes(bytes), m_Holder(std::move(holder)) {
    Base::ByteReader reader(bytes);
    m_Bones.resize(reader.ReadCount());
    for (Bone& bone : m_Bones) bone = {std::string(reader.ReadText()), reader.Read<Matrix4>(), reader.Read<Bounds>()};
    const size_t levelCount = reader.ReadCount();
    for (size_t i = 0; i < levelCount; ++i) {
        const auto error = reader.Read<float>();
        const Arrays& arrays = m_Arrays.emplace_back(
            Arrays{WholeItems<Vertex>(reader.ReadText()), WholeItems<uint32_t>(reader.ReadText())});
        const auto indexCount = static_cast<uint32_t>(arrays.indices.size() / sizeof(uint32_t));
        // Braces evaluate from left to right, so the outlined count is read before the solid one,
        // as Pack wrote them.
        m_Levels.push_back({error, indexCount, reader.Read<uint32_t>(), reader.Read<uint32_t>()});
    }
    const auto areCountsSound = [](const LevelInfo& level) {
        return AreCountsSound(level.outlinedCount, level.solidCount, level.indexCount);
    };
    // The bone limit also matters to MeshRenderer, which places bones in an array of kMostBones.
    // Indices and vertex bones are left to ReadLevel, so that loading need not touch the
    // triangles.
    if (m_Bones.empty() || m_Bones.size() > kMostBones || m_Levels.empty() ||
        !std::ranges::all_of(m_Levels, areCountsSound)) {
        throw std::runtime_error("The mesh is damaged");
    }
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes, std::shared_ptr<const void> holder) {
    return std::make_shared<Mesh>(bytes, std::move(holder));
}

std::shared_ptr<Mesh> Mesh::Decode(std::string bytes) {
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    // The view is of the string inside the shared pointer, which is passed along as its own
    // holder.
    return Decode(*owned, owned);
}

Mesh::Level Mesh::ReadLevel(size_t index) const {
    const LevelInfo& info = m_Levels.at(index);
    Level level{info.error, Copy<Vertex>(m_Arrays[index].vertices), Copy<uint32_t>(m_Arrays[index].indices),
                info.outlinedCount, info.solidCount};
    // The level has its own copy by now, so the packed pages are no longer needed for it.
    Package::ForgetReadPages(m_Arrays[index].vertices);
    Package::ForgetReadPages(m_Arrays[index].indices);
    if (!IsSound(level, m_Bones.size())) throw std::runtime_error("The mesh is damaged");
    return level;
}

Bounds Mesh::GetBounds() const {
    Bounds bounds;
    for (const Bone& bone : m_Bones) bounds.Include(bone.bounds.Transformed(bone.rest));
    return bounds;
}

// Placements go by bone index. Fewer than there are bones cover just the first ones; more throw
// std::out_of_range.
Bounds Mesh::GetBounds(std::span<const Matrix4> placements) const {
    Bounds bounds;
    for (size_t i = 0; i < placements.size(); ++i) bounds.Include(m_Bones.at(i).bounds.Transformed(placements[i]));
    return bounds;
}

// Steps to coarser levels until the next one's error would show. At 100 pixels per unit an error
// of 0.01 is 1 pixel and passes, while 0.02 is 2 pixels and stops the search. Level 0 is the
// fallback whatever its error.
size_t Mesh::ChooseLevel(float pixelsPerUnit) const {
    size_t level = 0;
    while (level + 1 < m_Levels.size() && m_Levels[level + 1].error * pixelsPerUnit <= kUnnoticedPixels) ++level;
    return level;
}

}  // namespace Engine
