#pragma once

#include <memory>

#include "game/world/battle/roles/RoleBase.h"

namespace Torvane::Game {

class BasementSaveData;
class FpsPlayerWeapon;
class FriendData;

// The soldier of one factory, who stands beside the player and shoots at the enemy that came first. Nothing hurts
// him; he falls when the player does.
class FriendBase final : public RoleBase {
public:
    using RoleBase::Init;
    void Init(std::shared_ptr<BasementSaveData> savedata, std::shared_ptr<ResLoader> loader);
    void FindEnemy() override;
    void Dead();

    std::shared_ptr<FriendData> friendData() const;

    Handle<FpsPlayerWeapon> weapon;
    Handle<FpsPlayerWeapon> weaponOther;  // The left one of a pair.

private:
    void OnDestroy() override;
};

}  // namespace Torvane::Game
