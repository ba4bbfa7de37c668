/*
 * Builds the meshes, mostly in two ways: Revolve turns a profile of points and normals about the y
 * axis, and Extrude pulls an outline along z. Neighbouring faces share a vertex where the surface
 * should look curved and get separate ones where it should look sharp. Builders that add lids
 * count on Revolve laying its rings in profile order, each of exactly `sides` vertices. Sizes are
 * full extents, not halves, and apart from shapes given by points the results are centred on the
 * origin.
 */
#include "tools/pack/model/Shapes.h"

#include <numeric>

namespace Pack::Shapes {
namespace {

using Engine::kPi;

// The cosine of the sharpest turn (50 degrees) that is still shaded as a curve.
constexpr float kSmoothTurn = 0.64f;
// The share of an edge that a bevel may eat from each end.
constexpr float kMostBevel = 0.45f;

// For Revolve, x is the distance from the axis and y the height; the normal lies in the same
// plane.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

// Positive when b lies anticlockwise from a, so a left turn in an outline.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// The right-hand side of the edge: (0, 1) gives (1, 0). That is outside only for an anticlockwise
// outline or a profile that runs upward, and the edge must have a length.
Vector2 Outward(Vector2 edge) { return glm::normalize(Vector2(edge.y, -edge.x)); }
bool IsSmooth(Vector2 in, Vector2 out) { return glm::dot(glm::normalize(in), glm::normalize(out)) > kSmoothTurn; }

// The longer edge prevails, which keeps a face flat right up to its bevel.
Vector2 SharedNormal(Vector2 in, Vector2 out) {
    // The weights are squared lengths, so edges of 3 and 1 count 9 to 1.
    return glm::normalize(Outward(in) * glm::dot(in, in) + Outward(out) * glm::dot(out, out));
}

// Drops only neighbouring repeats; a last point equal to the first stays.
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> points) {
    std::vector<Vector2> result(points.begin(), points.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Half a step round, so that a shape of few sides has a face, not an edge, toward the front.
Vector2 Around(int step, int sides) {
    // With 4 sides the first vertex stands at 45 degrees, so the four faces look along the axes.
    const float angle = 2 * kPi * (static_cast<float>(step) + 0.5f) / static_cast<float>(sides);
    return {std::sin(angle), std::cos(angle)};
}

// Joins `rings` consecutive rings of `sides` vertices each.
void Skin(Piece& piece, size_t rings, int sides) {
    for (uint32_t ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            // The modulo joins the last side to the first, which closes the ring without a doubled
            // seam.
            const uint32_t a = ring * sides + side, b = ring * sides + (side + 1) % sides;
            piece.AddQuad(a, b, b + sides, a + sides);
        }
    }
}

// Closes the ring of vertices that begins at `first` with a flat lid.
void Cap(Piece& piece, size_t first, int sides, Vector3 normal) {
    // The lid copies the ring's positions because its flat normal can't be shared with the wall.
    // It is filled as a fan, which needs a convex ring.
    const auto lid = static_cast<uint32_t>(piece.vertices.size());
    for (int side = 0; side < sides; ++side) piece.Add(piece.vertices[first + side].position, normal);
    for (int side = 1; side + 1 < sides; ++side) piece.AddTriangle(lid, lid + side, lid + side + 1);
}

// Profile point k becomes the ring that starts at vertex k * sides. Two points at one position
// with different normals make a sharp edge, since the band between them has no width. The convex
// flag is taken on the caller's word.
Piece Revolve(const std::vector<ProfilePoint>& profile, int sides, bool convex) {
    Piece piece;
    piece.convex = convex;
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side < sides; ++side) {
            const Vector2 out = Around(side, sides);
            piece.Add({out.x * position.x, position.y, out.y * position.x},
                      {out.x * normal.x, normal.y, out.y * normal.x});
        }
    }
    Skin(piece, profile.size(), sides);
    return piece;
}

// Adds steps + 1 points, both ends included, so steps must be above 0. Angle 0 points away from
// the axis and half pi points up.
void AddArc(std::vector<ProfilePoint>& profile, Vector2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        Vector2 normal(std::cos(angle), std::sin(angle));
        // In float the cosine of half pi is not quite 0, which would leave a tiny hole around the
        // axis.
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;  // A pole must close exactly.
        profile.push_back({centre + normal * radius, normal});
    }
}

Piece Scaled(Piece piece, Vector3 scale) {
    piece.Transform(Matrix4(glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z)));
    return piece;
}

// Across and along are the full sides of the rectangle. The cell is only a wish: a side of 1 with
// a cell of 0.3 gets 3 cells of a third each, and a cell of 0 gives a single quad.
void AddGrid(Piece& piece, Vector3 centre, Vector3 across, Vector3 along, Vector3 normal, float cell) {
    const auto cells = [cell](Vector3 side) {
        return cell > 0 ? std::max(1l, std::lround(glm::length(side) / cell)) : 1l;
    };
    const auto columns = static_cast<uint32_t>(cells(across)), rows = static_cast<uint32_t>(cells(along));
    for (uint32_t row = 0; row <= rows; ++row) {
        for (uint32_t column = 0; column <= columns; ++column) {
            const Vector2 share = Vector2(column, row) / Vector2(columns, rows) - 0.5f;
            const uint32_t last = piece.Add(centre + across * share.x + along * share.y, normal);
            // A row holds columns + 1 vertices, so last - columns - 1 is the same column one row
            // back. The first row and column only supply corners.
            if (row > 0 && column > 0) piece.AddQuad(last, last - 1, last - columns - 2, last - columns - 1);
        }
    }
}

// Cuts an anticlockwise outline into triangles, an ear at a time.
std::vector<Piece::Triangle> Triangulate(const std::vector<Vector2>& outline) {
    // Outline indices of the corners not yet cut away, still in order.
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        // Adding the size less one, rather than subtracting one, keeps the unsigned index from
        // wrapping below 0 at the first corner.
        return Piece::Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear doesn't turn right and has no other remaining corner in or on its triangle. Corners
    // are compared by position, so a second corner at the same place as one of the three doesn't
    // block it.
    const auto isEar = [&](const Piece::Triangle& corner) {
        const Vector2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<Piece::Triangle> triangles;
    while (left.size() >= 3) {
        // If no corner qualifies, the search ends on the last one and cuts it anyway. Each round
        // thus removes a corner, and even an outline that crosses itself ends after n - 2
        // triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace

Piece Box(Vector3 size, float bevel, float cell) {
    if (cell <= 0) {
        const Vector2 half = Vector2(size) / 2.f;
        const Vector2 outline[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
        // Extrude limits the bevel by depth alone, so width and height are dealt with here. At 1
        // by 0.2 the bevel is at most 0.09, which keeps the inset lid from closing up.
        return Extrude(outline, size.z, std::min(bevel, std::min(size.x, size.y) * kMostBevel));
    }
    // A gridded box is six separate faces, and the bevel is ignored.
    Piece piece;
    piece.convex = true;
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.f, 1.f}) {
            const Vector3 normal = axes[axis] * sign;
            // The modulo picks the two axes that span the face.
            AddGrid(piece, normal * size / 2.f, axes[(axis + 1) % 3] * size, axes[(axis + 2) % 3] * size, normal, cell);
        }
    }
    return piece;
}

Piece Wedge(Vector3 size, float bevel) {
    // The outline is drawn with z across and y up, its upright side at the back, and the depth is
    // the width. The matrix below then swaps x and z to put both in place.
    const Vector2 half = Vector2(size.z, size.y) / 2.f;
    const Vector2 outline[] = {-half, {half.x, -half.y}, {-half.x, half.y}};
    Piece piece = Extrude(outline, size.x, bevel);
    piece.Transform(Matrix4(glm::mat3(0, 0, 1, 0, 1, 0, 1, 0, 0)));
    return piece;
}

Piece Cylinder(float diameter, float height, float bevel, int sides) {
    const float radius = diameter / 2, top = height / 2;
    // Below half the diameter, the bevel leaves the lid some radius; below half the height, it
    // leaves the wall at least a tenth.
    bevel = std::min(bevel, std::min(diameter, height) * kMostBevel);
    std::vector<ProfilePoint> profile = {{{radius, bevel - top}, {1, 0}}, {{radius, top - bevel}, {1, 0}}};
    if (bevel > 0) {
        // The outer rings carry the lid's normal, so the shading runs smoothly from wall to lid
        // over the bevel. They must be the first and last rings, since the caps start from those.
        profile.insert(profile.begin(), {{radius - bevel, -top}, {0, -1}});
        profile.push_back({{radius - bevel, top}, {0, 1}});
    }
    Piece piece = Revolve(profile, sides, true);
    Cap(piece, 0, sides, {0, -1, 0});
    Cap(piece, (profile.size() - 1) * sides, sides, {0, 1, 0});
    return piece;
}

Piece Cone(float diameter, float height, int sides) {
    // Both ends take the slope's normal. The tip is a whole ring of radius 0, so each side keeps
    // its own normal there.
    const Vector2 foot(diameter / 2, -height / 2), tip(0, height / 2), normal = Outward(tip - foot);
    Piece piece = Revolve({{foot, normal}, {tip, normal}}, sides, true);
    Cap(piece, 0, sides, {0, -1, 0});
    return piece;
}

Piece Sphere(Vector3 size, int sides) {
    std::vector<ProfilePoint> profile;
    // A half circle from pole to pole, which needs no lids. 8 sides give 4 steps, and there are
    // never fewer than 3.
    AddArc(profile, {0, 0}, 0.5f, -kPi / 2, kPi / 2, std::max(3, (sides + 1) / 2));
    return Scaled(Revolve(profile, sides, true), size);
}

Piece Dome(Vector3 size, int sides) {
    std::vector<ProfilePoint> profile;
    // The quarter arc starts at the widest ring and spans heights from -0.25 to 0.25. That is half
    // a unit, which is why the final scale doubles y.
    AddArc(profile, {0, -0.25f}, 0.5f, 0, kPi / 2, std::max(2, (sides + 2) / 4));
    Piece piece = Revolve(profile, sides, true);
    Cap(piece, 0, sides, {0, -1, 0});
    return Scaled(std::move(piece), size * Vector3(1, 2, 1));
}

Piece Capsule(float diameter, float height, int sides) {
    // Half the length of the straight part. A height below the diameter makes it 0, and the result
    // is a sphere of that diameter, taller than asked.
    const float radius = diameter / 2, middle = std::max(0.f, height / 2 - radius);
    const int steps = std::max(sides > 4 ? 2 : 1, sides / 4);
    std::vector<ProfilePoint> profile;
    // The wall needs no points of its own: Skin joins the last ring of the lower arc to the first
    // of the upper.
    AddArc(profile, {0, -middle}, radius, -kPi / 2, 0, steps);
    AddArc(profile, {0, middle}, radius, 0, kPi / 2, steps);
    return Revolve(profile, sides, true);
}

Piece Torus(float diameter, float thickness, int sides, int tubeSides) {
    std::vector<ProfilePoint> profile;
    // The diameter is measured along the middle of the tube, so the whole is wider by one
    // thickness. The first and last rings coincide, which closes the tube.
    AddArc(profile, {diameter / 2, 0}, thickness / 2, 0, 2 * kPi, tubeSides);
    return Revolve(profile, sides, false);
}

Piece Lathe(std::span<const Vector2> profile, int sides) {
    const std::vector<Vector2> points = WithoutRepeats(profile);
    if (points.size() < 2) return {};
    std::vector<ProfilePoint> shaded;
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point has one edge, which serves as both, so it counts as smooth and gets a
        // single ring.
        const Vector2 in = i > 0 ? points[i] - points[i - 1] : points[1] - points[0];
        const Vector2 out = i + 1 < points.size() ? points[i + 1] - points[i] : in;
        if (IsSmooth(in, out)) {
            shaded.push_back({points[i], SharedNormal(in, out)});
        } else {
            shaded.push_back({points[i], Outward(in)});
            shaded.push_back({points[i], Outward(out)});
        }
    }
    return Revolve(shaded, sides, false);
}

Piece Extrude(std::span<const Vector2> outline, float depth, float bevel) {
    std::vector<Vector2> points = WithoutRepeats(outline);
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    const size_t count = points.size();
    if (count < 3) return {};
    // Sums to twice the signed area, negative for a clockwise outline. Outward and Triangulate
    // both need it anticlockwise, hence the reversal.
    float area = 0;
    for (size_t i = 0; i < count; ++i) area += Cross(points[i], points[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(points);
    // Leaves the wall at least a tenth of the depth between the two bevels.
    bevel = std::min(bevel, depth * kMostBevel);

    // At each corner the wall arrives at one vertex and leaves from another, and the lid has a third.
    struct Corner {
        uint32_t arrive, leave, lid;
    };
    std::vector<Corner> rims[2];
    Piece piece;
    piece.convex = true;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 point = points[i], in = point - points[(i + count - 1) % count],
                      out = points[(i + 1) % count] - point;
        // A single right turn in an anticlockwise outline is a dent.
        if (Cross(in, out) < 0) piece.convex = false;
        const bool smooth = IsSmooth(in, out);
        // How far the wall stops short of a sharp corner. Each end takes less than half of the
        // shorter edge, so the cuts at both ends of an edge can't meet.
        const float cut = smooth ? 0 : std::min(bevel, std::min(glm::length(in), glm::length(out)) * kMostBevel);
        // Scaled so that moving in by mitre * bevel moves away from both edges by the bevel:
        // normals (0, -1) and (1, 0) give (1, -1). The floor of 0.5 keeps a very sharp corner from
        // reaching too far.
        const Vector2 mitre = (Outward(in) + Outward(out)) / std::max(1 + glm::dot(Outward(in), Outward(out)), 0.5f);
        for (const int end : {0, 1}) {
            const float sign = end ? 1 : -1, wall = sign * (depth / 2 - bevel);
            Corner& corner = rims[end].emplace_back();
            corner.arrive =
                piece.Add({point - glm::normalize(in) * cut, wall}, {smooth ? SharedNormal(in, out) : Outward(in), 0});
            corner.leave =
                smooth ? corner.arrive : piece.Add({point + glm::normalize(out) * cut, wall}, {Outward(out), 0});
            corner.lid = piece.Add({point - mitre * bevel, sign * depth / 2}, {0, 0, sign});
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        // The narrow strip across the cut corner, then the wall to the next corner. At a smooth
        // corner arrive and leave are one vertex, so the strip has no area.
        piece.AddQuad(rims[0][i].arrive, rims[0][i].leave, rims[1][i].leave, rims[1][i].arrive);
        piece.AddQuad(rims[0][i].leave, rims[0][next].arrive, rims[1][next].arrive, rims[1][i].leave);
        // Without a bevel the lid's rim already lies on the wall's edge, and there is no gap to
        // fill.
        if (bevel <= 0) continue;
        for (const auto& rim : rims) {
            piece.AddTriangle(rim[i].arrive, rim[i].leave, rim[i].lid);
            piece.AddQuad(rim[i].leave, rim[next].arrive, rim[next].lid, rim[i].lid);
        }
    }
    // The uncut outline is triangulated once, and its indices serve both lids because every corner
    // has one lid vertex at each end.
    for (const auto& [a, b, c] : Triangulate(points)) {
        for (const auto& rim : rims) piece.AddTriangle(rim[a].lid, rim[b].lid, rim[c].lid);
    }
    return piece;
}

// Needs at least two points, no neighbouring repeats and a diameter for each point.
Piece Tube(std::span<const Vector3> path, std::span<const float> diameters, int sides) {
    const auto heading = [&](size_t from) { return glm::normalize(path[from + 1] - path[from]); };
    const size_t last = path.size() - 1;
    Piece piece;
    piece.convex = path.size() == 2;
    // The rings' frame is carried along the path, so that the pipe never twists.
    Vector3 right = std::abs(heading(0).x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    for (size_t i = 0; i <= last; ++i) {
        const Vector3 in = heading(i > 0 ? i - 1 : 0), out = heading(std::min(i, last - 1));
        // The ring halves the angle of the bend. Where the path turns straight back the two
        // headings cancel out, and the incoming one is used.
        const Vector3 along = glm::length(in + out) > 1e-3f ? glm::normalize(in + out) : in;
        // Two cross products square the previous ring's frame to the new direction, turning it no
        // more than the bend demands.
        const Vector3 up = glm::normalize(glm::cross(along, right));
        right = glm::cross(up, along);
        // A mitred ring is wider across the bend, or the pipe would pinch there.
        const Vector3 bend = glm::length(out - in) > 1e-3f ? glm::normalize(out - in) : Vector3(0);
        // The dot product is the cosine of half the turn. A right angle gives 0.707, so vertices
        // along the bend move out to 1.41 radii; the floor limits that to 2. A straight run gives
        // 0.
        const float stretch = 1 / std::max(glm::dot(along, in), 0.5f) - 1;
        for (int side = 0; side < sides; ++side) {
            const Vector2 around = Around(side, sides);
            const Vector3 normal = right * around.x + up * around.y;
            piece.Add(path[i] + (normal + bend * glm::dot(normal, bend) * stretch) * diameters[i] / 2.f, normal);
        }
    }
    Skin(piece, path.size(), sides);
    Cap(piece, 0, sides, -heading(0));
    Cap(piece, last * sides, sides, heading(last - 1));
    return piece;
}

Piece Plane(Vector2 size, float cell) {
    Piece piece;
    AddGrid(piece, Vector3(0), {size.x, 0, 0}, {0, 0, size.y}, {0, 1, 0}, cell);
    return piece;
}

// A full rim alpha lets the fan start from rim vertex 0, while a fading disc needs its own centre
// vertex to fade from.
Piece Disc(Vector2 size, int sides, float rimAlpha) {
    Piece piece;
    for (int side = 0; side < sides; ++side) {
        const Vector2 out = Around(side, sides) * size / 2.f;
        piece.Add({out.x, 0, out.y}, {0, 1, 0}, rimAlpha);
    }
    const uint32_t hub = rimAlpha < 1 ? piece.Add(Vector3(0), {0, 1, 0}) : 0;
    for (int side = 0; side < sides; ++side) piece.AddTriangle(hub, side, (side + 1) % sides);
    return piece;
}

Piece Sheet(std::span<const Vector3> points) {
    Piece piece;
    for (const Vector3 point : points) piece.Add(point, {0, 1, 0});
    // Fans out from the first point, so the points should go round a convex outline. The triangles
    // are stored directly, in the order of the points.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) piece.triangles.push_back({0, i, i + 1});
    piece.Facet();
    piece.AddBackFaces();
    piece.thin = true;
    return piece;
}

}  // namespace Pack::Shapes
