/*
 * Keeps areas known to the navigation while they are enabled, and gives their rectangles in world
 * space.
 */
#include "engine/navigation/NavArea.h"

#include "engine/navigation/Navigation.h"

namespace Engine {

void NavArea::Describe(Fields<NavArea>& fields) { fields.Required("size", &NavArea::m_Size); }

Footprint NavArea::GetFootprint() const {
    const Vector2 half = m_Size / 2.0f;
    Footprint corners = {{{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}};
    for (Vector3& corner : corners) {
        corner = Object().TransformPoint(corner);
        // A tilted object would lift some corners, but the crowd reads one corner's height as the
        // level.
        corner.y = Object().GetPosition().y;
    }
    return corners;
}

void NavArea::OnEnable() { Navigation::Get().Add(*this); }

void NavArea::OnDisable() { Navigation::Get().Remove(*this); }

}  // namespace Engine
