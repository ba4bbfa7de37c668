#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"

namespace Torvane::Game {

class WorldWidget;

// Says whose a hit collider is. A weak point shows a marker while it can be hit. The shooting battle's enemies wear
// it, and the soldiers' bullets look for it as much as the player's shots do.
class EnemyCol final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EnemyCol>& fields) { fields.Optional("weakness", &EnemyCol::weakness); }

    int entityID = Define::INVALID_ID;
    bool weakness = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<WorldWidget> m_UI;
};

}  // namespace Torvane::Game
