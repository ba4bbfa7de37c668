#include "engine/app/Time.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/tables/TDEnemy.h"
#include "game/world/battle/BulletBase.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/GoodsBase.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/RoleStates.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

// Ticks the entity manager once per frame with the engine's own delta, so game time and the test's
// waits advance together.
class EntityClock final : public Engine::Component {
    void OnUpdate() override { EntityMgr::S()->Tick(Engine::Time::Delta()); }
};

// Bare zombies on day 2, and a stand-in for the player at the origin.
class RolesTest : public Testing::GameTest {
protected:
    // The order matters: the record must be loaded before its day is set, and the player needs its
    // entity id from Init before that id can be published in the battle data.
    RolesTest() {
        LoadRecord();
        Record().currentIdleLevel = 2;
        SceneObject::Create("Clock")->AddComponent<EntityClock>();
        m_Player = Spawn("{tag: Player, SphereCollider: {}}")->AddComponent<EntityBase>();
        m_Player->Init();
        FpsBattleData::S()->playerId = m_Player->entityID();
        for (const EventID id : {EventID::OnRoleActBehurt, EventID::OnRoleActDied, EventID::OnUIUpdateBlowEnemyHead})
            Heard(id);
    }

    // The position is set before Init, so the zombie starts its life where the test wants it. Body
    // is listed in m_LstCol and is the collider that the death test later finds switched off.
    Handle<EnemyBase> Zombie(Vector3 position) {
        const auto enemy = Spawn(R"(
tag: Enemy
SphereCollider: {}
NavAgent: {}
Animator: {}
RoleRender: {m_Animator: .}
EnemyBase: {m_Render: ., m_LstCol: [Body]}
children: [{name: Body, tag: EnemyBody, SphereCollider: {}, EnemyCol: {}}])")
                               ->GetComponent<EnemyBase>();
        enemy->Object().SetPosition(position);
        enemy->Init(TDEnemyTable::GetData(1), m_Player->GetObject(), nullptr, false);
        return enemy;
    }

    // Matches classes derived from State too, and gives false when the role has no state.
    template <class State>
    static bool IsIn(Handle<RoleBase> role) {
        return std::dynamic_pointer_cast<State>(role->state()) != nullptr;
    }
    // Counts hurt events for whoever is hit, so the ones a test sends to a zombie itself are
    // included.
    int Blows() { return static_cast<int>(Heard(EventID::OnRoleActBehurt).size()); }

    Handle<EntityBase> m_Player;
};

// The player takes 100000 and keeps it through a second Init. The zombie takes 100001, and after
// the clean-up the next entity gets 100002, so a freed id isn't handed out again.
TEST_F(RolesTest, IdsAreGivenOnceAndNeverAgain) {
    m_Player->Init();
    EXPECT_EQ(m_Player->entityID(), 100000);
    const auto first = Zombie({9, 0, 0});
    EntityMgr::S()->Clean();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(EntityMgr::S()->FindEntity(100001));

    m_Player = SceneObject::Create("Next")->AddComponent<EntityBase>();
    m_Player->Init();
    EXPECT_EQ(m_Player->entityID(), 100002);
}

TEST_F(RolesTest, AZombieWalksIntoReachStrikesAtItsPaceAndRestsWhenThePlayerDies) {
    const auto zombie = Zombie({8, 0, 0});
    zombie->MoveToPlayer();
    // Starting at x = 8, the zombie has to walk about 4.5 units before it can strike. The check at
    // 0.5 s shows that entering the attack state doesn't hurt by itself; four blows have landed by
    // 4.4 s.
    ASSERT_TRUE(StepUntil([&] { return IsIn<RoleStateAttack>(zombie); }));
    Wait(0.5);
    EXPECT_EQ(Blows(), 0);
    Wait(3.9);
    EXPECT_EQ(Blows(), 4);
    EXPECT_NEAR(zombie->Object().GetPosition().x, 3.5f, 0.2f);
    EXPECT_EQ(Heard(EventID::OnRoleActBehurt)[0].Get<int>(0), m_Player->entityID());

    // The tag is removed before the death is announced, so a zombie that looks for a player by tag
    // finds none.
    m_Player->Object().SetTag(Engine::kUntagged);
    EventSystem::S()->Send(EventID::OnRoleActDied, m_Player->entityID(), false);
    Wait(4);
    EXPECT_TRUE(IsIn<RoleStateIdle>(zombie));
    EXPECT_EQ(Blows(), 4);
}

TEST_F(RolesTest, ACooldownShorterThanTheSwingDoesNotStallTheAttacker) {
    // The table has to be parsed again before the zombie is made, since Zombie() reads row 1 from
    // it. A 0.1 s cooldown alone would allow some 34 blows in 3.4 s; five show that the swing sets
    // the pace.
    TDEnemyTable::Parse(Testing::WithCell(Testing::ReadTable("Enemy"), "1", "AtkCd", "0.1"));
    Zombie({1, 0, 0});
    Wait(3.4);
    EXPECT_EQ(Blows(), 5);
}

TEST_F(RolesTest, AnAttackWithoutATargetEndsIdleAtOnce) {
    const auto zombie = Zombie({9, 0, 0});
    // The target id 7 belongs to no entity here, as ids start at 100000. There is no step before
    // the checks, so the fall back to idle has to happen while the event is being sent.
    EventSystem::S()->Send(EventID::OnRoleStateAttack, zombie->entityID(), 7);
    EXPECT_TRUE(IsIn<RoleStateIdle>(zombie));
    EXPECT_EQ(zombie->roleData()->target_enemy_id, Define::INVALID_ID);
}

TEST_F(RolesTest, AZombieDiesOnceDropsItsSwingAndSinksAway) {
    const auto zombie = Zombie({1, 0, 0});
    Wait(0.3);
    // The first hit kills, and the second reaches a zombie that is already dead; neither death
    // event may be sent twice.
    for (int i = 0; i < 2; ++i)
        EventSystem::S()->Send(EventID::OnRoleActBehurt, zombie->entityID(), BigInteger(999), true);
    EXPECT_EQ(Heard(EventID::OnRoleActDied).size(), 1u);
    EXPECT_EQ(Heard(EventID::OnUIUpdateBlowEnemyHead).size(), 1u);
    EXPECT_FALSE(zombie->Object().Find("Body")->IsActiveSelf());

    Wait(9.5);
    // These two are the hurt events sent by the loop above. A third would mean that the swing
    // begun before the death still landed.
    EXPECT_EQ(Blows(), 2);
    EXPECT_LT(zombie->Object().GetPosition().y, -3);
    Wait(1);
    EXPECT_FALSE(zombie);
}

TEST_F(RolesTest, ABulletHurtsTheFirstEnemyAndARocketAllThatAreNear) {
    const std::vector zombies{Zombie({0, 0, 10}), Zombie({1.5f, 0, 10}), Zombie({0, 0, 14})};
    const BigInteger full = zombies[0]->roleData()->hp();
    // The pool is named after the damage, which gives Shot1 and Shot10, so the two shots don't
    // share one. Detaching the shot from its parent is what lets the last check read a parent as a
    // sign of its return.
    const auto launch = [](std::string_view yaml, int damage) {
        const std::string pool = Format("Shot{0}", damage);
        GameObjectPoolMgr::S()->AddPool(pool, MakeTemplate(yaml), -1, 1);
        const auto shot = GameObjectPoolMgr::S()->Allocate(pool);
        shot->SetParent(nullptr);
        shot->GetComponent<BulletBase>()->Init(damage, {0, 0, 1}, {0, 0, 0});
        return shot;
    };
    const auto bullet = launch("{BulletBase: {m_ParticleS: Trail}, children: [{name: Trail}]}", 1);
    const auto rocket = launch(R"(
BulletRL: {m_ParticleS: Trail, m_TrsBullet: Trail, m_ParBomb: Bomb}
children: [{name: Trail}, {name: Bomb, ParticleSystem: {}}])",
                               10);
    Wait(3);
    // The first zombie takes 1 from the bullet and 10 from the rocket. The second, 1.5 units to
    // the side, takes the rocket's 10, and the third, 4 units behind, takes nothing.
    EXPECT_EQ(full - zombies[0]->roleData()->hp(), 11);
    EXPECT_EQ(full - zombies[1]->roleData()->hp(), 10);
    EXPECT_EQ(full - zombies[2]->roleData()->hp(), 0);
    EXPECT_TRUE(bullet->GetParent() && rocket->GetParent()) << "Both are back in their pools";
}

TEST_F(RolesTest, APickupAnnouncesItsWorthAndGoes) {
    GameObjectPoolMgr::S()->AddPool(std::string(GoodsBase::kCoinPool), MakeTemplate("{}"), -1, 1);
    // Both are references to lists that go on growing, so they can be taken before the pickups
    // exist and read after these are gone.
    const auto& health = Heard(EventID::OnGoodsAddHp);
    const auto& coins = Heard(EventID::OnGoodsAddCoin);
    for (const char* yaml : {"GoodsBase: {m_type: Hp}", "GoodsBase: {m_type: CoinBig}"}) {
        const auto goods = Spawn(yaml)->GetComponent<GoodsBase>();
        goods->Init();
        goods->GetValue();
        Step();
        EXPECT_FALSE(goods);
    }
    EXPECT_EQ(health.at(0).Get<int>(0), 20);
    // The 2 is the day that the fixture put into the record.
    EXPECT_EQ(coins.at(0).Get<BigInteger>(0), ValueExtensions::ShootBattleGoodsCoin(2, true));
}

}  // namespace
}  // namespace Torvane::Game
