/*
 * Holds the geometry operations by which a shape is built up and reshaped. Vertices are added
 * first and triangles then refer to them by index, taking their winding from the vertices'
 * normals. The later operations keep positions, normals and winding in agreement where they can,
 * and clear `convex` when the shape may no longer be so. Chance comes from hashes of a seed and a
 * value, without any state between calls.
 */
#include "tools/pack/model/Piece.h"

namespace Pack {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-10f;
constexpr float kCornersPerUnit = 2000;

Vector3 Cross(const Piece& piece, const Piece::Triangle& triangle) {
    const Vector3 origin = piece.vertices[triangle[0]].position;
    return glm::cross(piece.vertices[triangle[1]].position - origin, piece.vertices[triangle[2]].position - origin);
}

// A direction without length becomes straight up, as dividing by zero would spread NaN into the
// normals.
Vector3 Unit(Vector3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : Vector3(0, 1, 0);
}

}  // namespace

uint32_t Mix(uint32_t seed, uint32_t value) {
    uint32_t hash = (seed ^ (value + 0x9E3779B9u + (seed << 6) + (seed >> 2))) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
    return hash ^ (hash >> 16);
}

// The upper 24 bits fit a float exactly, so the result stays below 1; 32 bits could round up to
// it.
float ToUnit(uint32_t hash) { return static_cast<float>(hash >> 8) / static_cast<float>(1 << 24); }

uint32_t Piece::Add(Vector3 position, Vector3 normal, float alpha) {
    vertices.push_back({position, Unit(normal), alpha});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Piece::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 face = Cross(*this, {a, b, c});
    if (glm::length(face) < kLeastArea) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({a, b, c});
}

// The corners must go around the edge, since the quad is split along a to c. Each half finds its
// own winding.
void Piece::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Vector3 Piece::GetFaceNormal(const Triangle& triangle) const { return Unit(Cross(*this, triangle)); }

Engine::Bounds Piece::GetBounds() const {
    Engine::Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Piece::Transform(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling, so
    // the matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = Unit(forNormals * vertex.normal);
    }
    for (Vector3& side : unseenSides) side = Unit(forNormals * side);
    const float volume = glm::determinant(linear);
    // The reach grows by the mean scale: both (2, 2, 2) and (1, 1, 8) double it.
    reach *= std::cbrt(std::abs(volume));
    // A mirroring matrix reverses the winding, so it is turned back to match the normals.
    if (volume < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
}

void Piece::Taper(Vector2 top, float low, float high) {
    if (high <= low) return;
    const Vector2 slope = (top - 1.f) / (high - low);
    for (Vertex& vertex : vertices) {
        const Vector3 p = vertex.position;
        // With a top of 0.5 between heights 0 and 2, the slope is -0.25 and the scale at height 1
        // is 0.75. Beyond both heights it goes on in line. The lower limit keeps a pointed top
        // from dividing by zero below.
        const Vector2 scale = glm::max(1.f + slope * (p.y - low), 1e-3f);
        const Vector2 across = Vector2(vertex.normal.x, vertex.normal.z) / scale;
        // Needs the position from before the taper. Sides that lean inward get normals that tilt
        // upward.
        vertex.normal = Unit({across.x, vertex.normal.y - glm::dot(across, slope * Vector2(p.x, p.z)), across.y});
        vertex.position = {p.x * scale.x, p.y, p.z * scale.y};
    }
}

void Piece::Roughen(float amount, uint32_t seed) {
    convex = false;
    for (Vertex& vertex : vertices) {
        // The hash comes from the position, not the index, so vertices that differ just in their
        // normals don't tear apart. Rounding absorbs small errors: 0.5 and 0.50001 both give 1000.
        const glm::ivec3 corner(glm::round(vertex.position * kCornersPerUnit));
        const uint32_t hash = Mix(Mix(Mix(seed, corner.x), corner.y), corner.z);
        vertex.position +=
            (Vector3(ToUnit(Mix(hash, 0)), ToUnit(Mix(hash, 1)), ToUnit(Mix(hash, 2))) * 2.f - 1.f) * amount;
    }
}

// Normals come from the current positions, so this belongs after Roughen. Vertices outside any
// triangle are dropped, which would empty a piece made of points.
void Piece::Facet() {
    std::vector<Vertex> own;
    for (Triangle& triangle : triangles) {
        const Vector3 normal = GetFaceNormal(triangle);
        for (uint32_t& index : triangle) {
            own.emplace_back(vertices[index]).normal = normal;
            index = static_cast<uint32_t>(own.size() - 1);
        }
    }
    vertices = std::move(own);
}

void Piece::TurnInsideOut() {
    hollow = !hollow;
    convex = false;
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Piece::AddBackFaces() {
    // Copied before anything is appended. Just its vertices and triangles are taken over, so this
    // piece keeps its own flags.
    Piece back = *this;
    back.TurnInsideOut();
    const auto offset = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), back.vertices.begin(), back.vertices.end());
    for (const auto& [a, b, c] : back.triangles) triangles.push_back({a + offset, b + offset, c + offset});
}

}  // namespace Pack
