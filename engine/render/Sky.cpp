/*
 * Builds the sky as a coarse grid over the whole view, working out a colour only at the vertices,
 * from the direction in which each one looks.
 */
#include "engine/render/Sky.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Lighting.h"

namespace Engine {
namespace {

constexpr uint32_t kColumns = 4;
constexpr uint32_t kRows = 24;
constexpr float kFarDepth = 0.9999999f;
// An orthographic view looks one way only, so it gets the sky of a perspective one that is 60 degrees high.
constexpr float kOrthographicSlope = 0.577f;
// How far up from the horizon to the zenith the sky's own colour lies.
constexpr float kSkyShare = 0.4f;

Color SkyColor(const Atmosphere& atmosphere, Vector3 direction) {
    const float elevation = glm::degrees(std::asin(std::clamp(direction.y, -1.f, 1.f)));
    // Height is 0 at the lower sky angle and 1 at the upper. With angles of 0 and 50 degrees, an
    // elevation of 20 gives 0.4, the pure sky colour, and 50 gives the zenith's. The lower limit
    // of 1 keeps equal angles from dividing by zero.
    const float height =
        (elevation - atmosphere.skyAngles.x) / std::max(atmosphere.skyAngles.y - atmosphere.skyAngles.x, 1.f);
    const Color low = Lerp(atmosphere.horizon, atmosphere.sky, height / kSkyShare);
    // The sun vector points away from the sun, hence the minus. The sixth power keeps the glow
    // tight: 60 degrees off, 0.5 becomes about 0.016.
    const float nearSun = Clamp01(-glm::dot(direction, Normalized(atmosphere.sun)));
    return Lerp(low, atmosphere.zenith, (height - kSkyShare) / (1 - kSkyShare)) +
           atmosphere.sunGlow * std::pow(nearSun, 6.f);
}

}  // namespace

void AddSky(const View& view, const Atmosphere& atmosphere, std::vector<PackedFlatVertex>& vertices,
            std::vector<uint32_t>& indices) {
    // For a perspective view, the length of the matrix's y row is one over the tangent of half the
    // view's height angle: 60 degrees gives 1.732, so a slope of 0.577.
    const float slope =
        view.orthographic ? kOrthographicSlope : 1 / glm::length(Vector3(glm::transpose(view.worldToClip)[1]));
    const Vector3 right = view.right * slope * view.pixelSize.x / view.pixelSize.y, up = view.up * slope;
    for (uint32_t row = 0; row <= kRows; ++row) {
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const Vector2 place = Vector2(column, row) / Vector2(kColumns, kRows) * 2.f - 1.f;
            const Color color = SkyColor(atmosphere, glm::normalize(view.forward + right * place.x + up * place.y));
            // In row 0 `below` wraps around, but it is used only from row 1 on. Vertex 6 of an
            // empty list has 1 below it, giving triangles 6, 5, 0 and 6, 0, 1.
            const auto last = static_cast<uint32_t>(vertices.size()), below = last - kColumns - 1;
            vertices.push_back({{place, kFarDepth}, {}, PackColor(color.WithAlpha(1).ToVector())});
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {last, last - 1, below - 1, last, below - 1, below});
        }
    }
}

}  // namespace Engine
