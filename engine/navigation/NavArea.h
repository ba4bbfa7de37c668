#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A level rectangle round its object, `size` wide along x and z, turned and scaled with it. Areas are scenery: the
// walkable ground is worked out again when one is enabled or disabled, but not when one moves.
class NavArea : public Component {
public:
    static void Describe(Fields<NavArea>& fields);

    Footprint GetFootprint() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 m_Size{1};
};

// Where agents may walk. Grounds that overlap are joined.
class NavGround final : public NavArea {};

// Where they may not.
class NavObstacle final : public NavArea {};

}  // namespace Engine
