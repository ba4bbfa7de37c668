#include "game/world/shared/WorldWidget.h"

#include "engine/tween/Tweens.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {

void WorldWidget::Bind(Handle<SceneObject> target) {
    SetFollowTransform(target);
    SetTargetUI(target ? GetObject() : nullptr);
}

void WorldWidget::Recycle() {
    ++m_TimesRecycled;
    Engine::Tweens::KillAll(GetObject());
    Bind(nullptr);

    // The pools end with their panel, which a widget under another parent can outlast.
    const auto pools = GameObjectPoolMgr::Existing();
    if (pools && pools->group().HasPool(Object().GetName())) return pools->Recycle(GetObject());
    Engine::Destroy(GetObject());
}

}  // namespace Torvane::Game
