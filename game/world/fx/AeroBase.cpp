/*
 * Samples a tilted ellipse once and gives it to the LineRenderer in local space, so the ring
 * follows its object.
 */
#include "game/world/fx/AeroBase.h"

#include <cmath>

#include "engine/render/LineRenderer.h"

namespace Torvane::Game {

void AeroBase::Describe(Engine::Fields<AeroBase>& fields) {
    fields.Required("segments", &AeroBase::segments);
    fields.Optional("xradius", &AeroBase::xradius);
    fields.Optional("yradius", &AeroBase::yradius);
    fields.Optional("zradius", &AeroBase::zradius);
}

void AeroBase::OnStart() {
    constexpr float kFirstDegrees = 20;
    std::vector<Vector3> points;
    // With segments at 4, the angles are 20, 110, 200, 290 and 380 degrees, the last meeting the
    // first. Zero or less gives no points.
    for (int i = 0; segments > 0 && i <= segments; ++i) {
        const float angle = glm::radians(kFirstDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(segments));
        points.emplace_back(std::sin(angle) * xradius, std::cos(angle) * yradius, std::cos(angle) * zradius);
    }
    const auto line = GetComponent<Engine::LineRenderer>();
    line->SetInWorldSpace(false);
    line->SetPoints(std::move(points));
}

}  // namespace Torvane::Game
