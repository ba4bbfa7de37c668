/*
 * Runs battles on the shipped map and steers them by writing to the shared FpsBattleData: timers
 * set to zero or far away decide when waves and the boss come. Hurt and Draw act through events as
 * the game does, and All finds the entities by id. A test enters a day, sets the timers, lets
 * frames pass and then looks at entities, panels or the battle data. The handles and data belong
 * to the battle entered last, so they are fetched again after each Enter.
 */
#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/tables/TDEnemy.h"
#include "game/tables/TDLevel.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsCrosshair.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/battle/player/FpsPlayerRender.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/battle/roles/MeteoriteBase.h"
#include "game/world/battle/roles/RoleStates.h"
#include "game/world/idle/IdleBulletBase.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

constexpr int kPistol = Define::STARTER_WEAPON_ID;
constexpr int kShotgun = 101030100;
constexpr int kGrenadier = 3;  // His rockets go off only among the enemies at home.
constexpr int kDragonDay = 3;
constexpr int kCrowdedDay = 19;  // Many zombies, and then one of them as the boss, at twice the size.
// Seconds, for timers that must not run out during a test, and also the starting value where a
// least distance is sought.
constexpr float kNever = 1e6f;
// How near the player the front of the sandbags lies; the gun and the camera are nearer still.
constexpr float kBarricade = 3.45f;

// The shipped map, player, weapons and enemies.
class BattleTest : public Testing::GameTest {
protected:
    BattleTest() {
        BootToHome();
        // Owning every weapon lets Draw switch to any of them and lets the clip test go through
        // the whole table.
        for (const auto& item : TDPropBaseTable::GetPropByType(Define::PropType::Weapon)) {
            PropMgr::S()->AddWeaponById(item->iD(), 1, 1);
        }
    }

    void Go(SceneEnum scene) {
        SceneLogicMgr::S()->ChangeScene(scene);
        // Waits for the loading panel to appear before waiting for it to go. Waiting just for it
        // to be gone could succeed at once, before the change of scene has begun.
        Play("allow 我死了\nuntil LoadingPanel\ngone LoadingPanel");
    }
    void Enter(int day) {
        Record().currentIdleLevel = day;
        Go(SceneEnum::FpsMap01);
    }
    // No enemy comes, and something that can't be killed stands in the line of sight.
    void EnterRange() {
        Enter(1);
        // toNextTime holds back the next wave and levelTime the boss. A test that wants the boss
        // here can still use CallBoss, which sets levelTime to 0.
        Data().toNextTime = Data().levelTime = kNever;
        // A child of the eye, so it stays 4 units ahead whichever way the player looks. It has no
        // entity behind it that could die.
        Spawn("{tag: EnemyBody, position: [0, 0, 4], SphereCollider: {}, EnemyCol: {}}", Player()->eye());
    }

    static FpsBattleData& Data() { return *FpsBattleData::S(); }
    static Handle<FpsPlayerBase> Player() { return EntityMgr::S()->FindEntity(Data().playerId).As<FpsPlayerBase>(); }
    static int Bullets() { return Player()->weapon()->leftClip; }
    static void Draw(int weapon) { EventSystem::S()->Send(EventID::OnFpsChangeWeapon, weapon); }
    // The default damage is far more than the roles in these tests have, so one call kills unless
    // the victim is invincible or the battle is already decided.
    static void Hurt(Handle<EntityBase> entity, const BigInteger& damage = 1'000'000'000) {
        EventSystem::S()->Send(EventID::OnRoleActBehurt, entity->entityID(), damage);
    }
    static bool IsOpen(UIID id) { return static_cast<bool>(UIMgr::S()->FindPanel(id)); }

    // In the order they came.
    template <class T>
    static std::vector<Handle<T>> All() {
        std::vector<Handle<T>> found;
        // Ids rise as entities are made, so going up from the player's gives the order of arrival.
        // An entity more than 199 ids after the player would be missed. The dead are still found
        // for a while, so callers that want the living must ask IsDead.
        for (int id = Data().playerId; id < Data().playerId + 200; ++id) {
            if (const auto entity = EntityMgr::S()->FindEntity(id).As<T>()) found.push_back(entity);
        }
        return found;
    }
    Handle<EnemyBase> CallBoss() {
        // The boss appears in the very next step and is then the newest enemy, which is why the
        // last one found is the boss.
        Data().levelTime = 0;
        Step();
        return All<EnemyBase>().back();
    }
};

TEST_F(BattleTest, WavesWaitForRoomAndEnoughKillsBringOneBoss) {
    Enter(1);
    // Here the limit on living enemies is three. Twelve seconds would be time for more, so the
    // count shows that waves wait for room.
    Data().ememyCount = 3;
    Wait(12);
    ASSERT_EQ(Data().aliveEnemyCount, 3);

    Hurt(All<EnemyBase>()[0]);
    Step();
    EXPECT_EQ(Data().aliveEnemyCount, 3);

    Hurt(All<EnemyBase>()[1]);
    Hurt(All<EnemyBase>()[2]);
    Data().nowNextTime = 0;
    Wait(4);
    const auto enemies = All<EnemyBase>();
    // Three at first, one that took the place of the first killed, and the boss: 3 + 1 + 1 = 5.
    // The dead are still among them, and a second boss would make six.
    ASSERT_EQ(enemies.size(), 5u);
    EXPECT_TRUE(enemies.back()->roleData()->isBoss);
    EXPECT_EQ(enemies.back()->Object().GetLocalScale().y, 2);
}

TEST_F(BattleTest, ZombiesKeepApartStopAtTheBarricadeAndCanAllBeShotThere) {
    Enter(kCrowdedDay);
    Player()->Invincible();
    // Taken once; the reach of all later frames is measured from this spot.
    const Vector3 player = Player()->Object().GetPosition();
    float gap = kNever;      // The least room between two zombies.
    float settled = kNever;  // The same, in the last frame watched.
    float reach = kNever;    // The least room between the player and a zombie's near side.
    const auto watch = [&] {
        // Starts afresh in each frame, while gap keeps the worst of all frames.
        settled = kNever;
        std::vector<std::pair<Vector2, float>> bodies;
        for (const auto& zombie : All<EnemyBase>()) {
            if (zombie->IsDead()) continue;
            const Vector3 at = zombie->Object().GetPosition();
            // The agent's radius is in the object's own units, so it is multiplied by the world
            // scale; otherwise the boss at twice the size would count as half as wide as it is.
            const float radius =
                zombie->GetComponent<Engine::NavAgent>()->GetRadius() * zombie->Object().GetWorldScale().x;
            for (const auto& [other, otherRadius] : bodies) {
                // Distance on the ground between the centres less both radii. Two bodies of radius
                // 0.5 whose centres are 0.8 apart give -0.2, so a negative value is an overlap.
                settled = std::min(settled, glm::distance(other, Vector2(at.x, at.z)) - radius - otherRadius);
            }
            bodies.emplace_back(Vector2(at.x, at.z), radius);
            reach = std::min(reach, glm::distance(Vector2(at.x, at.z), Vector2(player.x, player.z)) - radius);
        }
        gap = std::min(gap, settled);
    };
    // The comma runs watch in each frame and then tests the count, so the time in which the crowd
    // gathers is measured too.
    ASSERT_TRUE(StepUntil([&] { return watch(), Data().aliveEnemyCount >= Data().ememyCount; }, 60));
    // The boss is twice the size, and comes last into the crowd.
    Data().levelTime = 0;
    // 1800 frames, half a minute at 60 a second, for the boss to arrive and the crowd to come to
    // rest.
    for (int frame = 0; frame < 30 * 60; ++frame, Step()) watch();
    // The big boss may shoulder into the crowd as it arrives, which then makes room over a few frames. Merged
    // zombies overlapped by 0.84.
    EXPECT_GT(gap, -0.25f);
    // Stricter than the bound on gap, because by the last frame the room must have been made.
    EXPECT_GT(settled, -0.05f);
    EXPECT_GT(reach, kBarricade);
    int striking = 0;
    for (const auto& zombie : All<EnemyBase>())
        striking += std::dynamic_pointer_cast<RoleStateAttack>(zombie->state()) != nullptr;
    EXPECT_GE(striking, 4);  // The front rank; the others wait behind it.

    // No further wave may come, or the count of living enemies might not reach zero. The level of
    // 300 makes the shotgun strong enough to finish them; what is tested is that each can be hit
    // where it stands.
    Data().toNextTime = kNever;
    Record().propDatas.GetData(kShotgun)->lv = 300;
    Draw(kShotgun);
    Data().ememyCount = 1000;
    Play("try fight 120");
    EXPECT_EQ(Data().aliveEnemyCount, 0);
}

TEST_F(BattleTest, AVictoryStands) {
    Enter(2);
    // The order is the point: the boss dies first, so the blow to the player falls after the
    // victory and must leave the 100 health as it was.
    Hurt(CallBoss());
    Hurt(Player());
    Step(2);
    EXPECT_EQ(Player()->playerData()->hp(), 100);
    EXPECT_TRUE(IsOpen(UIID::VictoryPanel));
    EXPECT_FALSE(IsOpen(UIID::DefeatedPanel));
}

TEST_F(BattleTest, ADefeatStandsAndTheDeadDoNotShoot) {
    AllowError("我死了");
    EnterRange();
    // Must be a reference: the list fills as events arrive, and a copy taken here would stay
    // empty.
    const auto& endings = Heard(EventID::OnShootBattleGameOver);
    const auto boss = CallBoss();
    // The pointer is never released, so the gun would go on firing at the target ahead if death
    // did not stop it.
    Play("press 270 480\nwait 1");
    // Two deadly blows and then the boss's death, yet there may be one ending, and it must stay a
    // defeat.
    Hurt(Player());
    Hurt(Player());
    Hurt(boss);
    const int bullets = Bullets();
    Wait(2);
    EXPECT_EQ(Bullets(), bullets);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_TRUE(IsOpen(UIID::DefeatedPanel));
    EXPECT_FALSE(IsOpen(UIID::VictoryPanel));
}

TEST_F(BattleTest, EveryWeaponEmptiesItsClipAtItsOwnPaceAndFillsItAgain) {
    EnterRange();
    for (const auto& item : TDPropBaseTable::GetPropByType(Define::PropType::Weapon)) {
        SCOPED_TRACE(item->name());
        Draw(item->iD());
        Step();
        const WeaponData& values = *Player()->weapon()->weaponData;
        // A pair spends two bullets with each shot, so a clip of 12 gives 6 shots where a single
        // gun has 12.
        const int shots = values.clipNum() / (item->isDouble() ? 2 : 1);
        const double start = Engine::Time::GameSeconds();
        Play("press 270 480");
        // Not a test for exactly 0, because a pair may go below it on its last shot.
        ASSERT_TRUE(StepUntil([] { return Bullets() <= 0; }));
        // The first shot leaves at once, so there is one interval fewer than there are shots: 12
        // shots take 11 intervals.
        EXPECT_NEAR(Engine::Time::GameSeconds() - start, (shots - 1) * values.iAS(), 0.1);

        Wait(values.iAS());
        Play("release");
        // A reload goes in relodNum steps of reloadTime each, with 0.2 seconds to spare. No reload
        // event is sent, so this also shows that an empty clip fills by itself.
        Wait(values.relodNum() * values.reloadTime() + 0.2);
        EXPECT_EQ(Bullets(), values.clipNum());
    }
}

TEST_F(BattleTest, AWeaponKeepsItsBulletsAndItsCrosshairWhileAwayAndASwapEndsItsReload) {
    EnterRange();
    Play("press 270 480\nwait 0.2\nrelease");
    ASSERT_EQ(Bullets(), 11);
    // Starts a reload of the pistol at 11 bullets and leaves it at once. The 2 seconds with the
    // shotgun would let it finish if it went on while away, and the pistol would come back with
    // more than 11.
    EventSystem::S()->Send(EventID::OnReloadClip);
    Draw(kShotgun);
    Wait(2);
    EXPECT_EQ(Bullets(), 6);

    Draw(kPistol);
    EXPECT_EQ(Bullets(), 11);
    Play("press 270 480\nwait 0.1");
    const SceneObject& crosshair = Player()->weapon()->crosshair()->Object();
    EXPECT_TRUE(crosshair.IsActiveInHierarchy());
    // The target is in the line of sight, and the crosshair of the pistol must show it again after
    // the swap.
    EXPECT_EQ(crosshair.GetChild(0)->GetComponent<Engine::Image>()->GetColor(), Color::Red);
}

TEST_F(BattleTest, ADragTurnsTheViewWithinItsBoundsAndShortFramesTakeTheShortWayRound) {
    Enter(1);
    const Handle<SceneObject> aim = Player()->battle()->aimPoint();
    const Vector3 rest = aim->GetLocalPosition();
    // Slow time makes each frame turn the view by a small amount, so a turn the long way round
    // would show itself over the 60 frames below.
    Engine::Time::SetScale(0.1f);
    Play("press 270 480\nmove 170 430");
    // The pointer moves by -100 and -50 pixels, and the aim point by 1 along z and 0.5 along y: a
    // hundredth of a unit for a pixel, with the signs reversed.
    EXPECT_LT(glm::distance(aim->GetLocalPosition(), rest + Vector3(0, 0.5f, 1)), 1e-4f);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_GT(Player()->eye()->GetForward().x, 0.9f);
    }
    EXPECT_LT(Engine::AngleBetween(Player()->eye()->GetForward(), aim->GetLocalPosition()), 0.5f);

    Play("move 5000 480");
    const float bound = aim->GetLocalPosition().z;
    // Another 1000 pixels would be 10 units more, so an unchanged value means that the aim point
    // has reached its bound.
    Play("move 6000 480");
    EXPECT_EQ(aim->GetLocalPosition().z, bound);
}

TEST_F(BattleTest, ADragonWaitsAndThenThrowsMeteoritesThatHurtUnlessShotDown) {
    Enter(kDragonDay);
    Data().toNextTime = kNever;
    const auto dragon = CallBoss();
    const TDEnemy& row = *dragon->enemyData()->config;
    EXPECT_EQ(dragon->Object().GetLocalScale().y, 1);
    // Flying in and the throwing motion come before the first meteorite. The check lies 0.1 second
    // before that moment, and the next wait leads 0.4 past it.
    Wait(row.enterTime() + row.atkAnimTime() - 0.1);
    EXPECT_TRUE(All<MeteoriteBase>().empty());

    Wait(0.5);
    // A fifth of this health is enough to shoot the meteorite down; the player still has 100 once
    // effectTime has passed.
    Hurt(All<MeteoriteBase>().at(0), TDLevelTable::GetData(kDragonDay)->GetHp(false) / 5);
    Wait(row.effectTime());
    EXPECT_EQ(Player()->playerData()->hp(), 100);
    Wait(row.atkCd());
    // The next meteorite is left alone and costs the player 5. No wave comes in this test, so the
    // loss can't be the work of zombies.
    EXPECT_EQ(Player()->playerData()->hp(), 95);
}

// Nothing covers the dragon as it comes and first fires: the warning gives way once it has flown in, and the tip
// about its fireballs waits until the first has been seen in the air.
TEST_F(BattleTest, TheDragonsEntranceAndFirstFireballAreSeenBeforeTheyAreExplained) {
    using Step = TestGuideMgr::Type;
    // With no taps counted, both tips are due again. The alias Step hides the fixture's function
    // of that name in this test, so time passes through Wait and Play.
    for (const Step step : {Step::FirstDragonComing, Step::FirstDragonAtk})
        TestGuideMgr::SetTaps(static_cast<int>(step), 0);
    Enter(kDragonDay);
    Data().toNextTime = kNever;
    const TDEnemy& row = *CallBoss()->enemyData()->config;
    EXPECT_TRUE(IsOpen(UIID::BossTipsPanel));
    Wait(row.enterTime() - 0.1);
    EXPECT_FALSE(IsOpen(UIID::TestGuidePanel));

    Play("until TestGuidePanel 1\ntap 20 400\nwait 0.5");
    EXPECT_FALSE(IsOpen(UIID::BossTipsPanel));
    Wait(row.atkAnimTime());
    ASSERT_EQ(All<MeteoriteBase>().size(), 1);
    EXPECT_FALSE(IsOpen(UIID::TestGuidePanel));
    Play("until TestGuidePanel 2");
    EXPECT_EQ(TestGuideMgr::GetTaps(static_cast<int>(Step::FirstDragonComing)), 1);
    // Still one: the dragon has not thrown again by the time the tip about its fireballs opens.
    EXPECT_EQ(All<MeteoriteBase>().size(), 1);
}

TEST_F(BattleTest, TheDragonsTipsStayOutOfABattleLostMeanwhile) {
    using Step = TestGuideMgr::Type;
    AllowError("我死了");
    for (const bool beforeItsFirstThrow : {true, false}) {
        const Step step = beforeItsFirstThrow ? Step::FirstDragonComing : Step::FirstDragonAtk;
        TestGuideMgr::SetTaps(static_cast<int>(step), 0);
        Enter(kDragonDay);
        Data().toNextTime = kNever;
        const TDEnemy& row = *CallBoss()->enemyData()->config;
        // Just after the throw, when the fireball is in the air and its tip has not opened yet.
        // The other pass strikes while the dragon is still flying in.
        if (!beforeItsFirstThrow) Wait(row.enterTime() + row.atkAnimTime() + 0.1);
        Hurt(Player());
        // Covers the entrance, the throw and the flight, so a tip that was merely late would have
        // opened by now.
        Wait(row.enterTime() + row.atkAnimTime() + row.effectTime());
        EXPECT_TRUE(IsOpen(UIID::DefeatedPanel)) << beforeItsFirstThrow;
        EXPECT_FALSE(IsOpen(UIID::TestGuidePanel)) << beforeItsFirstThrow;
        EXPECT_EQ(TestGuideMgr::GetTaps(static_cast<int>(step)), 0) << beforeItsFirstThrow;
        // Counts the tip as seen; otherwise the first pass's tip would be due again when the
        // dragon comes in the second.
        TestGuideMgr::SetTaps(static_cast<int>(step), 1);
    }
}

TEST_F(BattleTest, EveryFriendHurtsZombiesAndDragonsAndLeavesNoPoolBehind) {
    for (const auto& factory : Record().basementDatas.saveDatas()) {
        if (factory->id == kGrenadier) continue;
        SCOPED_TRACE(factory->id);
        // Chosen before the map is entered, where he is then found as the first FriendBase.
        Record().chooseFriend = factory->id;
        Enter(kDragonDay);
        Player()->Invincible();
        // The name is made from his entity id, so it is taken while he is there and kept for the
        // check at home.
        const std::string pool = IdleBulletBase::PoolName(All<FriendBase>().at(0)->entityID());
        // The player fires no shot in this test, so a death among the enemies is the friend's
        // doing.
        EXPECT_TRUE(StepUntil([] { return Data().deadEnemyCount > 0; }));

        // Clears away the zombies that could draw his fire, so that he turns to the dragon within
        // the 10 seconds.
        for (const auto& zombie : All<EnemyBase>()) Hurt(zombie);
        Data().nowNextTime = 0;
        const auto dragon = CallBoss()->roleData();
        EXPECT_TRUE(StepUntil([&] { return dragon->hp() < dragon->maxHp(); }, 10));

        Go(SceneEnum::Home);
        EXPECT_FALSE(GameObjectPoolMgr::S()->group().HasPool(pool));
    }
}

}  // namespace
}  // namespace Torvane::Game
