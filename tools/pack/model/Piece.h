#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Pack {

using Engine::Matrix4;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// One shape of a model while the model is being put together.
struct Piece {
    struct Vertex {
        Vector3 position{0};
        Vector3 normal{0, 1, 0};
        float alpha = 1;
        Vector3 color{1};  // Takes the scene's light.
        Vector3 glow{0};   // Shows whatever the light.
    };
    using Triangle = std::array<uint32_t, 3>;

    enum class Kind {
        Solid,
        Translucent,
        Additive,
        Lamp,    // One vertex, whose glow is baked into the solids within `reach`.
        Caster,  // A cloud of points that throws a shadow on the level of its first point.
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    Kind kind = Kind::Solid;
    bool convex = false;  // Closed and convex, so that whatever lies inside it cannot be seen.
    bool hollow = false;  // Seen from inside, so that it has creases of its own.
    bool thin = false;    // Two faces back to back, which an outline would simply cover.
    bool painted = false;
    bool fine = false;  // Left out of the coarser levels.
    std::optional<float> glow;
    std::optional<float> gloss;
    float reach = 0;
    std::string bone;
    std::vector<Vector3> unseenSides;  // Faces that look these ways are left out.

    bool IsSurface() const { return kind != Kind::Lamp && kind != Kind::Caster; }

    uint32_t Add(Vector3 position, Vector3 normal, float alpha = 1);
    // Winds the triangle to face the way its vertices' normals do. One without area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Vector3 GetFaceNormal(const Triangle& triangle) const;
    Engine::Bounds GetBounds() const;

    void Transform(const Matrix4& matrix);
    // Scales x and z by `top` at the height `high`, not at all at `low`, and in proportion between.
    void Taper(Vector2 top, float low, float high);
    // Moves each corner by up to `amount`. Corners that coincide move together.
    void Roughen(float amount, uint32_t seed);
    // Gives each triangle its own normal, for a faceted look.
    void Facet();
    void TurnInsideOut();
    // Adds a back to every triangle.
    void AddBackFaces();
};

using Pieces = std::vector<Piece>;

// A well-mixed hash, from which all of a model's chance is drawn so that packing repeats exactly.
uint32_t Mix(uint32_t seed, uint32_t value);
// A hash as a number from 0 to 1.
float ToUnit(uint32_t hash);

}  // namespace Pack
