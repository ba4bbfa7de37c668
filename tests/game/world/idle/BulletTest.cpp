/*
 * Fires one pooled bullet at a time down a range and compares the hurt events it causes with the
 * rule of its style. The constructor fills a pool for each weapon type, the helpers place numbered
 * targets, and Fire launches a shot, waits until it is spent and returns the new hits in order.
 * Targets stay where they are between shots, so a test can try several styles on one layout.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hit = std::pair<int, int>;  // Who, and how hard.

// A range along z, whose targets only take note. Each style has a pool of its own.
class BulletTest : public Testing::GameTest {
protected:
    // Passed on as a number when a bullet is allocated, while the pools are named by the numbers
    // of Define::FpsWeaponType. The order here must therefore agree with that enum, or a shot
    // comes from another style's pool.
    enum Style { Single, Range, Penetrate, Blast };

    BulletTest() {
        for (const auto& [name, style] : Define::EnumNames(Define::FpsWeaponType{})) {
            // Doubled braces come out of Format as single ones; {0} alone is replaced, by the name
            // of the style.
            const auto bullet =
                MakeTemplate(Format("IdleBulletBase: {{m_Type: {0}, m_ParticleS: Trail}}\n"
                                    "children: [{{name: Trail, TrailRenderer: {{}}}}]",
                                    name));
            Staging::AddPool(IdleBulletBase::PoolName(static_cast<int>(style)), bullet, 2);
        }
    }

    // The index is set after the spawn and is the number that comes back as the first half of a
    // Hit.
    static void PlaceIdleEnemy(int number, Vector3 position) {
        const auto object = Spawn(
            "{tag: Enemy, SphereCollider: {radius: 0.6}, Animator: {}, ParticleSystem: {}, NavAgent: {},"
            " IdleBattleEnemy: {m_Animator: ., m_ParDead: ., m_ParHit: .}}");
        object->SetPosition(position);
        object->GetComponent<IdleBattleEnemy>()->index = number;
    }

    // The event list grows through the whole test, so its size is noted before the shot and
    // earlier hits are skipped. Two seconds must be enough for the bullet to leave the scene,
    // which is checked before the hits are read.
    std::vector<Hit> Fire(Style style, bool isDouble = false, EventID event = EventID::OnIdleEnemyBehurt) {
        const auto& heard = Heard(event);
        const std::size_t before = heard.size();
        IdleBulletBase::Allocate(style, nullptr)->Init(100, {0, 1, 0}, {0, 1, -1}, style, isDouble);
        Wait(2);
        EXPECT_THAT(Engine::Scenes::FindComponents<IdleBulletBase>(), IsEmpty());

        std::vector<Hit> hits;
        for (std::size_t i = before; i < heard.size(); ++i) {
            hits.emplace_back(heard[i].Get<int>(0), BigInteger::ToInt32(heard[i].Get<BigInteger>(1)));
        }
        return hits;
    }
};

TEST_F(BulletTest, EachStyleHitsByItsOwnRule) {
    Spawn("{tag: Enemy, position: [0, 0, 2], SphereCollider: {}}");  // Tagged, but no enemy.
    PlaceIdleEnemy(1, {0, 4, 5});                                    // Height doesn't matter...
    EXPECT_THAT(Fire(Single), ElementsAre(Hit{1, 100}));
    EXPECT_THAT(Fire(Blast), IsEmpty());  // ...except to the blast itself.

    // Removed at once, so that the high target can't be struck by the next shot or be confused
    // with the new number 1.
    Engine::DestroyNow(Engine::Scenes::FindComponent<IdleBattleEnemy>()->GetObject());
    PlaceIdleEnemy(1, {0, 1, 5});
    PlaceIdleEnemy(2, {2, 1, 4.5f});
    PlaceIdleEnemy(3, {0, 1, 20});
    PlaceIdleEnemy(4, {0, 1, 55});
    // A double shot halves the damage here: 100 becomes 50, and the target behind is spared.
    EXPECT_THAT(Fire(Single, true), ElementsAre(Hit{1, 50}));
    EXPECT_EQ(Fire(Range, true), std::vector(6, Hit{1, 20}));
    // Number 2 stands about 2 units from number 1 and is caught by the blast, while number 3, 15
    // units behind, is not.
    EXPECT_THAT(Fire(Blast), ElementsAre(Hit{1, 100}, Hit{2, 100}));
    // Goes on through number 1 to number 3 and hurts each three times. Number 2 is off the line,
    // and number 4 at z = 55 is not reached.
    EXPECT_THAT(Fire(Penetrate),
                ElementsAre(Hit{1, 100}, Hit{1, 100}, Hit{1, 100}, Hit{3, 100}, Hit{3, 100}, Hit{3, 100}));
}

TEST_F(BulletTest, ABattleEnemyTakesBulletsButSetsOffNoBlast) {
    const auto head = Spawn("{tag: EnemyHead, position: [0, 1, 5], SphereCollider: {}}");
    // The collider's entityID is what the hurt event names as the victim, so no whole enemy is
    // needed here.
    head->AddComponent<EnemyCol>()->entityID = 7;
    EXPECT_THAT(Fire(Single, false, EventID::OnRoleActBehurt), ElementsAre(Hit{7, 100}));
    // The third value is false even though the collider is tagged EnemyHead.
    EXPECT_FALSE(Heard(EventID::OnRoleActBehurt).back().Get<bool>(2));
    EXPECT_THAT(Fire(Blast, false, EventID::OnRoleActBehurt), IsEmpty());
}

}  // namespace
}  // namespace Torvane::Game
