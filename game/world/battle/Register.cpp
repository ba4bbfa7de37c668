/*
 * Makes the battle's component types known to the engine in a single call.
 */
#include "game/world/battle/Register.h"

#include "game/world/battle/BulletBase.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/GoodsBase.h"
#include "game/world/battle/player/FpsCrosshair.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/battle/player/FpsPlayerRender.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/rewards/FallItem.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/battle/roles/MeteoriteBase.h"
#include "game/world/battle/roles/RoleRender.h"

namespace Torvane::Game {

void RegisterBattle() {
    // A subclass has its own entry beside its base, as BulletRL has beside BulletBase. EntityBase
    // and EntityRender, which serve as bases, aren't listed; subclasses such as GoodsBase take in
    // EntityBase's fields through Inherit.
    Engine::RegisterComponents<BulletBase, BulletRL, EnemyBase, EnemyBossDragon, EnemyCol, FallConsumeItem, FallItem,
                               FpsBattleMgr, FpsCrosshair, FpsPlayerBase, FpsPlayerCol, FpsPlayerRender,
                               FpsPlayerWeapon, FriendBase, GoodsBase, MeteoriteBase, RoleRender>();
}

}  // namespace Torvane::Game
