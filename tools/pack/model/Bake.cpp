/*
 * Bakes lighting into the vertices of a model's pieces and drops faces that can't be seen. Each
 * public function is a pass that changes the pieces in place: casters become flat shadows, solids
 * darken where others crowd them, lamps turn into glow, and covered triangles go. Solids and lamps
 * affect only pieces on the same bone. Order matters: Occlude traces against triangles that
 * RemoveHidden may take away, and LightLamps multiplies by the colours that Occlude darkens.
 */
#include "tools/pack/model/Bake.h"

namespace Pack::Bake {
namespace {

using Engine::Bounds;
using Kind = Piece::Kind;

constexpr float kTouching = 2e-4f;
constexpr float kFacing = 0.9f;  // Spares the bevels round a face, which show from the side.
constexpr int kShadowCorners = 12;
constexpr float kShadowAlpha = 0.38f;
constexpr float kShadowLift = 0.03f;
constexpr int kOcclusionRays = 12;
// Light that bounces about a crease takes on its colour, so the strongest component loses least and nothing goes grey.
constexpr float kOcclusionSaturation = 0.9f;

// The solid pieces, found by place.
class Solids {
public:
    struct Entry {
        // Points into the list of pieces, which mustn't grow, shrink or be reordered while a
        // Solids is in use.
        const Piece* piece;
        Bounds bounds;
    };

    explicit Solids(const Pieces& pieces) {
        for (const Piece& piece : pieces) {
            // Grown a little so that pieces which merely touch count as overlapping.
            if (piece.kind == Kind::Solid) m_Entries.push_back({&piece, piece.GetBounds().Grown(kTouching)});
        }
    }

    std::vector<Entry> Near(const Piece& piece, float reach) const {
        const Bounds around = piece.GetBounds().Grown(reach);
        std::vector<Entry> near;
        for (const Entry& entry : m_Entries) {
            // The piece itself is left out; Occlude adds it back for hollow ones.
            if (entry.piece == &piece || !entry.bounds.Overlaps(around)) continue;
            if (entry.piece->bone == piece.bone) near.push_back(entry);
        }
        return near;
    }

private:
    std::vector<Entry> m_Entries;
};

// The distance along the ray to the piece, or `limit` if that is nearer.
float Trace(const Piece& piece, Vector3 origin, Vector3 direction, float limit) {
    // The Möller-Trumbore test: u and v place the hit within the triangle, and the sign of the
    // determinant tells which side the ray comes from.
    for (const auto& [a, b, c] : piece.triangles) {
        const Vector3 corner = piece.vertices[a].position;
        const Vector3 side1 = piece.vertices[b].position - corner, side2 = piece.vertices[c].position - corner;
        const Vector3 p = glm::cross(direction, side2);
        const float determinant = glm::dot(side1, p);
        // The ray runs along the triangle's plane, or the triangle has no area.
        if (std::abs(determinant) < 1e-12f) continue;
        const Vector3 offset = origin - corner, q = glm::cross(offset, side1);
        const float u = glm::dot(offset, p) / determinant, v = glm::dot(direction, q) / determinant;
        const float distance = glm::dot(side2, q) / determinant;
        // A ray that starts on a surface is stopped by it only when it heads inward.
        const float nearest = determinant > 0 ? -kTouching : kTouching;
        // A hit just behind the start counts as distance 0, so the result is never negative.
        if (u >= 0 && v >= 0 && u + v <= 1 && distance > nearest) limit = std::min(limit, std::max(distance, 0.f));
    }
    return limit;
}

// How much of the space in front of a vertex is blocked, from 0 for open to 1 for closed in. The
// start is lifted by a hundredth of the reach to clear the vertex's own surface.
float Crowding(const Piece::Vertex& vertex, const std::vector<Solids::Entry>& near, float reach) {
    constexpr float kGoldenAngle = 2.399963f;
    const Vector3 normal = vertex.normal, origin = vertex.position + normal * reach * 0.01f;
    // The helper axis must not run along the normal, or the cross product would vanish; a nearly
    // vertical normal uses z instead of y.
    const Vector3 right =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1)));
    const Vector3 up = glm::cross(right, normal);
    float crowding = 0;
    for (int ray = 0; ray < kOcclusionRays; ++ray) {
        // Runs from 0.042 to 0.958 over the 12 rays. Its root is the sideways part of the
        // direction and the root of the rest the part along the normal, so the length is 1 and the
        // rays are denser near the normal. A plain average is then weighted by the cosine.
        const float spread = (static_cast<float>(ray) + 0.5f) / kOcclusionRays;
        const float angle = static_cast<float>(ray) * kGoldenAngle;
        const Vector3 direction =
            (right * std::cos(angle) + up * std::sin(angle)) * std::sqrt(spread) + normal * std::sqrt(1 - spread);
        Bounds path{origin, origin};
        path.Include(origin + direction * reach);
        float free = reach;
        for (const Solids::Entry& other : near) {
            // The distance found so far is the limit for the next piece, so the nearest hit is
            // left at the end.
            if (other.bounds.Overlaps(path)) free = Trace(*other.piece, origin, direction, free);
        }
        // Near hits weigh most: one at half the reach adds 0.75, and a free ray adds 0.
        crowding += 1 - (free / reach) * (free / reach);
    }
    return crowding / kOcclusionRays;
}

// A convex solid as the planes of its faces.
class Hull {
public:
    explicit Hull(const Piece& piece) {
        for (const Piece::Triangle& triangle : piece.triangles) {
            const Vector3 normal = piece.GetFaceNormal(triangle);
            // The dot product of such a plane with (point, 1) is the signed distance, positive
            // outside the solid.
            m_Planes.emplace_back(normal, -glm::dot(normal, piece.vertices[triangle[0]].position));
        }
    }

    // Looks from just in front of the triangle, so that one lying flush with the surface stays visible.
    bool Hides(const Piece& piece, const Piece::Triangle& triangle) const {
        const Vector3 lift = piece.GetFaceNormal(triangle) * kTouching * 2.f;
        // With all three corners inside a convex solid the whole triangle is inside. Without
        // planes the test would hold for any point, hence the check for none.
        return !m_Planes.empty() && std::ranges::all_of(triangle, [&](uint32_t index) {
            const Vector4 point(piece.vertices[index].position + lift, 1);
            return std::ranges::all_of(m_Planes, [&](Vector4 plane) { return glm::dot(plane, point) < kTouching; });
        });
    }

private:
    std::vector<Vector4> m_Planes;
};

Piece ShadowOf(const Piece& caster, Vector3 sun, Vector3 color) {
    // The first vertex of a caster only gives the height of the ground; the others are what casts,
    // and there must be at least one.
    const float ground = caster.vertices.front().position.y;
    std::vector<Vector2> footprint;
    for (size_t i = 1; i < caster.vertices.size(); ++i) {
        const Vector3 point = caster.vertices[i].position;
        // Slides the point along the sun's direction, which must point down, until it meets the
        // ground. A point 2 above it with the sun at (1, -2, 0) moves 1 along x.
        const Vector3 fallen = point + sun * (std::max(point.y - ground, 0.f) / -sun.y);
        footprint.emplace_back(fallen.x, fallen.z);
    }
    // The soft rim is 7% of the caster's diameter within these limits: a diameter of 2 gives 0.14.
    const float feather = std::clamp(caster.GetBounds().GetDiameter() * 0.07f, 0.05f, 0.5f);
    Piece shadow{.kind = Kind::Translucent, .bone = caster.bone};
    for (int corner = 0; corner < kShadowCorners; ++corner) {
        const float angle = 2 * Engine::kPi * (static_cast<float>(corner) + 0.5f) / kShadowCorners;
        const Vector2 out(std::cos(angle), std::sin(angle));
        // The footprint's farthest point in this direction. Neighbouring corners may share one,
        // which only makes empty triangles.
        const Vector2 inner = std::ranges::max(footprint, {}, [out](Vector2 point) { return glm::dot(point, out); });
        const Vector2 outer = inner + out * feather;
        // Each corner adds an inner vertex at an even index and a transparent outer one after it;
        // the indices below rely on that.
        shadow.Add({inner.x, ground + kShadowLift, inner.y}, {0, 1, 0}, kShadowAlpha);
        shadow.Add({outer.x, ground + kShadowLift, outer.y}, {0, 1, 0}, 0);
    }
    for (uint32_t corner = 0; corner < kShadowCorners; ++corner) {
        // The last corner wraps round: for corner 11, here is 22 and next is 0.
        const uint32_t here = corner * 2, next = (corner + 1) % kShadowCorners * 2;
        shadow.AddTriangle(0, here, next);
        shadow.AddQuad(here, here + 1, next + 1, next);
    }
    // CastShadows recognises shadows by exactly this colour.
    for (Piece::Vertex& vertex : shadow.vertices) vertex.color = color;
    return shadow;
}

}  // namespace

void CastShadows(Pieces& pieces, Vector3 sun, Vector3 color) {
    for (Piece& piece : pieces) {
        if (piece.kind == Kind::Caster) piece = ShadowOf(piece, sun, color);
    }
    // Shadows lie on the ground, so whatever else is see-through belongs over them.
    std::ranges::stable_partition(pieces, [color](const Piece& piece) {
        return piece.kind == Kind::Translucent && !piece.vertices.empty() && piece.vertices[0].color == color;
    });
}

void Occlude(Pieces& pieces, float strength, float reach) {
    if (strength <= 0) return;
    const Solids solids(pieces);
    for (Piece& piece : pieces) {
        if (piece.kind != Kind::Solid) continue;
        std::vector<Solids::Entry> near = solids.Near(piece, reach);
        // The walls of a hollow piece shade its own inside.
        if (piece.hollow) near.push_back({&piece, piece.GetBounds().Grown(kTouching)});
        if (near.empty()) continue;
        for (Piece::Vertex& vertex : piece.vertices) {
            // Scaled so that the strongest component is 1; the lower bound keeps black from
            // dividing by zero.
            const Vector3 hue = vertex.color / std::max({vertex.color.r, vertex.color.g, vertex.color.b, kTouching});
            // A colour of (0.8, 0.4, 0.2) has the hue (1, 0.5, 0.25) and loses at rates of 0.7,
            // 1.15 and 1.375. Rates above 1 can take more than there is, so the factor is held at
            // 0.
            const Vector3 loss = 0.7f + kOcclusionSaturation * (1.f - hue);
            vertex.color *= glm::max(1.f - loss * strength * Crowding(vertex, near, reach), 0.f);
        }
    }
}

void LightLamps(Pieces& pieces) {
    constexpr float kBounce = 0.35f;  // What reaches a surface at a grazing angle, as if off its neighbours.
    for (const Piece& lamp : pieces) {
        if (lamp.kind != Kind::Lamp) continue;
        // A lamp is used only for the position and glow of its first vertex, so it needs at least
        // one.
        const Piece::Vertex& source = lamp.vertices.front();
        for (Piece& piece : pieces) {
            if (piece.kind != Kind::Solid || piece.bone != lamp.bone) continue;
            for (Piece::Vertex& vertex : piece.vertices) {
                const Vector3 toLamp = source.position - vertex.position;
                // Keeps a vertex right at the lamp from dividing by zero.
                const float distance = std::max(glm::length(toLamp), kTouching);
                if (distance >= lamp.reach) continue;
                // Facing the lamp gives 1, edge on gives 0.35, and facing away gives -0.3, which
                // is cut to 0 below.
                const float facing = glm::mix(kBounce, 1.f, glm::dot(vertex.normal, toLamp) / distance);
                const float falloff = glm::smoothstep(0.f, 1.f, 1 - distance / lamp.reach);
                // Added up, so the light of several lamps combines.
                vertex.glow += vertex.color * source.glow * std::max(facing, 0.f) * falloff;
            }
        }
    }
    // Only now, since erasing moves the pieces that the loops refer to.
    std::erase_if(pieces, [](const Piece& piece) { return piece.kind == Kind::Lamp; });
}

void RemoveHidden(Pieces& pieces) {
    const Solids solids(pieces);
    // Taken beforehand, since a piece that has lost faces no longer bounds its volume.
    std::unordered_map<const Piece*, Hull> hulls;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Solid && piece.convex) hulls.emplace(&piece, Hull(piece));
    }
    for (Piece& piece : pieces) {
        // A reach of 0 finds only solids that touch or overlap the piece.
        for (const Solids::Entry& other : solids.Near(piece, 0)) {
            const auto hull = hulls.find(other.piece);
            if (hull == hulls.end()) continue;
            // Only triangles go; the vertices stay, so the remaining indices hold. A triangle must
            // be covered by a single hull, and one covered by two solids together is kept.
            std::erase_if(piece.triangles, [&](const auto& triangle) { return hull->second.Hides(piece, triangle); });
        }
        for (const Vector3 side : piece.unseenSides) {
            std::erase_if(piece.triangles, [&](const auto& triangle) {
                // For sides of length 1 this takes faces within about 26 degrees of the side.
                return glm::dot(piece.GetFaceNormal(triangle), side) > kFacing;
            });
        }
    }
}

}  // namespace Pack::Bake
