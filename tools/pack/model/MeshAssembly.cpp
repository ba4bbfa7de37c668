#include "tools/pack/model/MeshAssembly.h"

#include <bit>

#include "engine/render/Bitmap.h"

namespace Pack {
namespace {

using Engine::Mesh;

// Smaller shapes, such as eyes and buttons, would drown in an outline.
constexpr float kLeastOutlinedShare = 0.1f;

enum class Section { Outlined, Solid, SeeThrough };

using Corner = std::array<float, 3>;
Corner CornerOf(const Piece::Vertex& vertex) { return {vertex.position.x, vertex.position.y, vertex.position.z}; }

int8_t ToByte(float component) { return static_cast<int8_t>(std::lround(component * 127)); }

Mesh::Vertex PackVertex(const Piece& piece, const Piece::Vertex& vertex, uint8_t bone, Vector3 outward) {
    const float covering = piece.kind == Piece::Kind::Additive ? 0 : vertex.alpha;
    return {vertex.position,
            {ToByte(vertex.normal.x), ToByte(vertex.normal.y), ToByte(vertex.normal.z)},
            bone,
            Engine::PackColor({vertex.color, covering}),
            Engine::PackColor({vertex.glow * vertex.alpha, piece.gloss.value_or(0)}),
            {ToByte(outward.x), ToByte(outward.y), ToByte(outward.z), 0}};
}

void Append(Mesh::Level& level, const Piece& piece, uint8_t bone) {
    std::map<Corner, Vector3> outward;
    for (const Piece::Vertex& vertex : piece.vertices) {
        outward.try_emplace(CornerOf(vertex), 0).first->second += vertex.normal;
    }
    // Vertices that pack to the same bytes become one.
    std::map<std::array<char, sizeof(Mesh::Vertex)>, uint32_t> known;
    for (const Piece::Triangle& triangle : piece.triangles) {
        for (const uint32_t index : triangle) {
            const Piece::Vertex& source = piece.vertices[index];
            const Mesh::Vertex vertex = PackVertex(piece, source, bone, Engine::Normalized(outward[CornerOf(source)]));
            const auto [entry, isNew] =
                known.try_emplace(std::bit_cast<std::array<char, sizeof vertex>>(vertex), level.vertices.size());
            if (isNew) level.vertices.push_back(vertex);
            level.indices.push_back(entry->second);
        }
    }
}

}  // namespace

Mesh::Level AssembleLevel(Pieces pieces, const std::vector<Mesh::Bone>& bones, float modelDiameter) {
    // Solids go from small to large, since the large ones are mostly backgrounds and the depth test then spares their
    // covered pixels. What is see-through keeps the order it was written in.
    std::vector<std::tuple<Section, float, size_t>> order;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const float diameter = pieces[i].GetBounds().GetDiameter();
        if (pieces[i].kind != Piece::Kind::Solid) {
            order.emplace_back(Section::SeeThrough, 0, i);
        } else {
            const bool outlined = !pieces[i].thin && diameter >= modelDiameter * kLeastOutlinedShare;
            order.emplace_back(outlined ? Section::Outlined : Section::Solid, diameter, i);
        }
    }
    std::ranges::sort(order);

    Mesh::Level level;
    for (const auto& [section, diameter, index] : order) {
        const auto bone = std::ranges::find(bones, pieces[index].bone, &Mesh::Bone::name) - bones.begin();
        Append(level, pieces[index], static_cast<uint8_t>(bone));
        if (section <= Section::Outlined) level.outlinedCount = static_cast<uint32_t>(level.indices.size());
        if (section <= Section::Solid) level.solidCount = static_cast<uint32_t>(level.indices.size());
    }
    return level;
}

}  // namespace Pack
