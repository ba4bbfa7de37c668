/*
 * Picks a builder by the shape's key, reads its sizes, outline or path through the Scope, and
 * hands them to Shapes. The scope's error decides how much detail survives: it drops narrow bevels
 * and takes sides off round shapes. ReadShape gives the shape in its default stance, and ReadAxis
 * supplies the turn as a separate matrix, which ReadShape does not apply.
 */
#include "tools/pack/model/ShapeReader.h"

#include "engine/render/Ramp.h"
#include "tools/pack/model/Shapes.h"

namespace Pack {
namespace {

// Shares of a level's error: a bevel narrower than the first is dropped, and a curve may sag by the second.
constexpr float kLeastBevel = 2.2f;
constexpr float kMostSag = 0.55f;
// Sides stops reducing here, but an entry that asks for 3 sides keeps them.
constexpr int kFewestSides = 4;
constexpr float kFinestCells = 200;

// One shape's description.
struct Reading {
    // These are references, so a Reading must not outlive the call it is made for. The entry is
    // for neighbouring keys such as "cell" or "width", the shape for the values under the shape's
    // own key.
    const Node& entry;
    const Node& shape;
    const Scope& scope;

    // Repeated calls agree even when a size is random, since the draw depends on the node alone.
    // The builders rely on this when they call it once for each component.
    Vector3 Size(int count) const {
        const Vector3 size = scope.Numbers(shape, count);
        if (size.x <= 0 || size.y <= 0 || (count == 3 && size.z <= 0)) shape.Fail("sizes must be above 0");
        return size;
    }
    float Bevel() const { return scope.bevel > scope.error * kLeastBevel ? scope.bevel : 0; }
    // 0 means no grid. The limit goes by the diagonal: a plane of 3 by 4 has one of 5, so a cell
    // of 0.02 would make 250 and fails.
    float Cell(Vector3 size) const {
        const float cell = scope.Number(entry["cell"], 0);
        if (cell > 0 && glm::length(size) / cell > kFinestCells) entry["cell"].Fail("that is too many cells");
        return cell;
    }
    // Takes sides off in pairs while the middle of a flat side stays close enough to the true
    // circle. For a diameter of 1 and an error of 0.2 the sag may reach 0.11: from 8 sides, 6 sag
    // by 0.067 and pass, 4 would sag by 0.146, so 6 remain. It never adds sides.
    int Sides(float diameter, int usual) const {
        int sides = scope.sides > 0 ? scope.sides : usual;
        const auto sag = [diameter](int count) {
            return diameter / 2 * (1 - std::cos(Engine::kPi / static_cast<float>(count)));
        };
        while (sides - 2 >= kFewestSides && sag(sides - 2) < scope.error * kMostSag) sides -= 2;
        return sides;
    }
    std::vector<Vector2> Outline(size_t least) const {
        const std::vector<Vector3> points = scope.Points(shape, 2, least);
        return {points.begin(), points.end()};
    }
};

// Roughened at unit size and stretched last, so the bumps grow with the rock. The side count
// passes by Sides, so the level's error does not change the rock.
Piece Rock(const Reading& r) {
    constexpr float kRoughness = 0.11f;
    Piece rock = Shapes::Sphere(Vector3(1), r.scope.sides > 0 ? r.scope.sides : 5);
    rock.Roughen(kRoughness, r.scope.seed);
    rock.Facet();
    const Vector3 size = r.Size(3);
    rock.Transform(Matrix4(glm::mat3(size.x, 0, 0, 0, size.y, 0, 0, 0, size.z)));
    return rock;
}

Piece Lathe(const Reading& r) {
    const std::vector<Vector2> profile = r.Outline(2);
    // The farthest profile point from the axis gives the radius, so the widest ring decides the
    // side count.
    return Shapes::Lathe(profile, r.Sides(2 * std::ranges::max(profile, {}, &Vector2::x).x, 10));
}

Piece Tube(const Reading& r) {
    const std::vector<Vector3> path = r.scope.Points(r.shape, 3, 2);
    // Neighbouring points that coincide would leave a stretch without a direction, which
    // Shapes::Tube can't normalise.
    if (std::ranges::adjacent_find(path) != path.end()) r.shape.Fail("a point is repeated");
    const Engine::Ramp<float> widths{r.scope.NumberList(r.entry.Require("width"))};
    std::vector<float> diameters;
    for (size_t i = 0; i < path.size(); ++i) {
        // Widths are spread by point number, not by distance: three points read the ramp at 0, 0.5
        // and 1, however far apart they lie. At least two points are sure here, so the divisor is
        // never 0.
        diameters.push_back(widths.At(static_cast<float>(i) / static_cast<float>(path.size() - 1)));
    }
    return Shapes::Tube(path, diameters, r.Sides(std::ranges::max(diameters), 6));
}

Piece Halo(const Reading& r) {
    // A rim alpha of 0 makes Disc add a centre vertex, from which the halo fades outward.
    Piece halo = Shapes::Disc(r.Size(2), r.Sides(r.Size(2).x, 12), 0);
    halo.kind = Piece::Kind::Translucent;
    return halo;
}

// The shape's number is the reach, not a size. The piece is a single vertex at the origin, without
// triangles.
Piece Lamp(const Reading& r) {
    Piece lamp{.kind = Piece::Kind::Lamp, .reach = r.scope.Number(r.shape)};
    lamp.Add(Vector3(0), Engine::kUp);
    return lamp;
}

using R = const Reading&;
// The last number given to Sides is the count used when the scope sets none.
const std::map<std::string_view, Piece (*)(R)> kShapes = {
    {"box", [](R r) { return Shapes::Box(r.Size(3), r.Bevel(), r.Cell(r.Size(3))); }},
    {"wedge", [](R r) { return Shapes::Wedge(r.Size(3), r.Bevel()); }},
    {"cylinder", [](R r) { return Shapes::Cylinder(r.Size(2).x, r.Size(2).y, r.Bevel(), r.Sides(r.Size(2).x, 8)); }},
    {"cone", [](R r) { return Shapes::Cone(r.Size(2).x, r.Size(2).y, r.Sides(r.Size(2).x, 8)); }},
    {"sphere", [](R r) { return Shapes::Sphere(r.Size(3), r.Sides(std::max(r.Size(3).x, r.Size(3).z), 8)); }},
    {"dome", [](R r) { return Shapes::Dome(r.Size(3), r.Sides(std::max(r.Size(3).x, r.Size(3).z), 10)); }},
    {"capsule", [](R r) { return Shapes::Capsule(r.Size(2).x, r.Size(2).y, r.Sides(r.Size(2).x, 8)); }},
    {"torus",
     [](R r) {
         const int sides = r.Sides(r.Size(2).x, 10);
         // The tube gets half the ring's sides but stays a closed tube: 10 gives 5, while 4 would
         // give 2 and is raised to 3.
         return Shapes::Torus(r.Size(2).x, r.Size(2).y, sides, std::max(sides / 2, 3));
     }},
    {"extrude", [](R r) { return Shapes::Extrude(r.Outline(3), r.scope.Number(r.entry.Require("depth")), r.Bevel()); }},
    {"plane", [](R r) { return Shapes::Plane(r.Size(2), r.Cell(r.Size(2))); }},
    {"disc", [](R r) { return Shapes::Disc(r.Size(2), r.Sides(r.Size(2).x, 10), 1); }},
    {"sheet", [](R r) { return Shapes::Sheet(r.scope.Points(r.shape, 3, 3)); }},
    {"rock", Rock},
    {"lathe", Lathe},
    {"tube", Tube},
    {"halo", Halo},
    {"light", Lamp},
};

}  // namespace

bool IsShapeKey(std::string_view key) { return kShapes.contains(key); }

// The key must have passed IsShapeKey, or at() throws std::out_of_range instead of a content
// error.
Piece ReadShape(const Node& entry, const Node& shape, const Scope& scope) {
    return kShapes.at(shape.GetKey())({entry, shape, scope});
}

Matrix4 ReadAxis(const Node& entry) {
    // Where x, y and z go. A flat shape's second size ends up as its height, and an outline's y stays up.
    static const std::map<std::string_view, glm::mat3> kStanding = {{"y", glm::mat3(1)},
                                                                    {"-y", {1, 0, 0, 0, -1, 0, 0, 0, -1}},
                                                                    {"z", {1, 0, 0, 0, 0, 1, 0, -1, 0}},
                                                                    {"-z", {1, 0, 0, 0, 0, -1, 0, 1, 0}},
                                                                    {"x", {0, 0, 1, 1, 0, 0, 0, 1, 0}},
                                                                    {"-x", {0, 0, -1, -1, 0, 0, 0, 1, 0}}};
    // An extruded shape has its depth along z already, so "z" leaves it alone, while "x" and "y"
    // swap that axis with z. Negative axes are missing here and fail for an extrusion.
    static const std::map<std::string_view, glm::mat3> kExtruded = {
        {"z", glm::mat3(1)}, {"x", {0, 0, 1, 0, 1, 0, 1, 0, 0}}, {"y", {1, 0, 0, 0, 0, 1, 0, 1, 0}}};
    if (!entry["axis"]) return Matrix4(1);
    const auto& axes = entry.Has("extrude") ? kExtruded : kStanding;
    const auto axis = axes.find(entry["axis"].AsText());
    if (axis == axes.end()) entry["axis"].Fail("'" + entry["axis"].AsText() + "' is not an axis of this shape");
    return Matrix4(axis->second);
}

}  // namespace Pack
