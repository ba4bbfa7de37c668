/*
 * Rolls one shot, gathers the colliders in a capsule from the camera to the end of the range, and
 * lets Victims sort their objects into bodies and heads. Bodies go through the weapon's own
 * Strike, while for heads the damage number and the HurtEvent are produced here.
 */
#include "reserve/game/battle/LaserRule.h"

#include "engine/physics/Physics.h"
#include "game/events/Events.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/player/Victims.h"

namespace Torvane::Game {

void LaserHitTest(FpsPlayerWeapon& weapon) {
    // One roll serves the whole beam, so all victims share the same base damage and the same
    // critical result.
    const FpsPlayerWeapon::Shot shot = weapon.RollShot();
    Victims victims;
    const Vector3 start = weapon.m_TrsCamera->GetPosition();
    for (const auto& collider : Engine::Physics::FindInCapsule(start, weapon.EndOfRange(), weapon.m_HitRange))
        victims.Add(collider->GetObject());
    for (const Handle<SceneObject>& body : victims.bodies) weapon.Strike(body, shot, false, false);
    // The number shows the plain damage, though the head takes more.
    for (const Handle<SceneObject>& head : victims.heads) {
        // Without the panel only the number is missing; the hurt event is still sent.
        if (const auto ui = WorldUIPanel::S()) ui->AllocateHitUI(head, shot.damage, true, shot.isCrit, false);
        Events::Send(
            HurtEvent{.entity = Victims::OwnerOf(*head), .damage = weapon.HeadDamage(shot.damage), .headShot = true});
    }
}

int HitComparison(const Engine::RayHit& a, const Engine::RayHit& b) { return a.distance <= b.distance ? -1 : 1; }

}  // namespace Torvane::Game
