/*
 * Fires a weapon at spheres placed by hand and checks who is hit, for how much and where the
 * impacts appear. Arm writes the weapon's table row and builds the gun, Put places a target with a
 * tag and an enemy id, and the damage is read from the OnRoleActBehurt events instead of from
 * living enemies. Targets, hits and impacts add up over a test, so later expectations include the
 * earlier shots. Arm comes first, because the gun takes its values from the table as it then
 * stands.
 */
#include "engine/physics/Physics.h"
#include "game/core/combat/WeaponData.h"
#include "game/world/battle/EntityBase.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "reserve/game/battle/LaserRule.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A gun at the origin that points along z, deals 100, and twice that to a head.
class HitRulesTest : public Testing::GameTest {
protected:
    using Cells = std::map<std::string, std::string>;

    HitRulesTest() {
        LoadRecord();
        // Called for its effect: the recording starts here, before a shot is fired, and Hits reads
        // it later.
        Heard(EventID::OnRoleActBehurt);
    }

    void Arm(std::string_view rule, Cells cells = {}, int item = Define::STARTER_WEAPON_ID) {
        // merge adds just the keys that are not there yet, so a value given by the test wins over
        // these defaults: with Atk 500 passed in, the 100 is ignored.
        cells.merge(Cells{{"Atk", "100"}, {"CritRate", "0"}, {"HeadShotDAM", "2"}});
        std::string table = Testing::ReadTable("PlayerWeapon");
        for (const auto& [column, value] : cells) table = Testing::WithCell(table, std::to_string(item), column, value);
        TDPlayerWeaponTable::Parse(table);

        MakeTemplate("ParticleSystem: {burst: 1}", "TestImpact");
        // The eye and, as its siblings, the impacts hang on this object, which lets Impacts find
        // them among its children.
        m_Stage = SceneObject::Create("Stage");
        const auto eye = SceneObject::Create("Eye", m_Stage);
        m_Gun = Spawn(Format(R"(
FpsPlayerWeapon: {{m_Type: {0}, m_ParFire: Flash, m_ParBlast: TestImpact}}
children: [{{name: Flash, ParticleSystem: {{}}}}])",
                             rule),
                      eye)
                    ->GetComponent<FpsPlayerWeapon>();
        m_Gun->Init(std::make_shared<WeaponData>(*TDPropBaseTable::GetData(item)),
                    std::make_shared<FpsPlayerData>(eye->AddComponent<EntityBase>(), item), eye, false, nullptr);
    }

    static void Put(std::string_view tag, Vector3 position, int enemy = Define::INVALID_ID, float radius = 0.4f) {
        const auto object = Spawn(Format("{{tag: {0}, SphereCollider: {{radius: {1}}}, EnemyCol: {{}}}}", tag, radius));
        object->SetPosition(position);
        // Set by hand so that several spheres can be parts of one enemy. Without an id the sphere
        // is a prop or the ground.
        object->GetComponent<EnemyCol>()->entityID = enemy;
    }

    // Each as "enemy damage", with "head" after a head shot.
    std::vector<std::string> Hits() {
        std::vector<std::string> hits;
        for (const Args& hit : Heard(EventID::OnRoleActBehurt)) {
            hits.push_back(Format("{0} {1}{2}", hit.Get<int>(0), hit.Get<BigInteger>(1).ToString(),
                                  hit.Get<bool>(2) ? " head" : ""));
        }
        return hits;
    }

    // How far away each is.
    std::vector<int> Impacts() const {
        std::vector<int> depths;
        for (const SceneObject* child : m_Stage->Children()) {
            // The gun is at the origin, so z is the distance. Rounding hides the sphere's radius:
            // the near side of one at 10 is at 9.6 and counts as 10.
            if (child->GetName().starts_with("BlastEft")) depths.push_back(std::lround(child->GetPosition().z));
        }
        return depths;
    }

    Handle<SceneObject> m_Stage;
    Handle<FpsPlayerWeapon> m_Gun;
};

TEST_F(HitRulesTest, SingleGoesThroughPropsAndStopsAtTheNearestEnemyOrTheGround) {
    Arm("Single");
    Put("EnemyBody", {0, 0, 20}, 2);
    Put("EnemyHead", {0, 0, 10}, 1);
    Put("Untagged", {0, 0, 5});
    m_Gun->Fire();
    // The prop at 5 shows an impact but lets the shot through to the head at 10, which stops it
    // before the body at 20.
    EXPECT_THAT(Impacts(), ElementsAre(5, 10));

    Put("EnemyAtk", {0, 0, 8}, 3);
    m_Gun->Fire();
    // The ground is now the nearest thing, so the third shot adds no hit to the two expected
    // below.
    Put("Ground", {0, 0, 3});
    m_Gun->Fire();
    EXPECT_THAT(Hits(), ElementsAre("1 200 head", "3 100"));

    Wait(1.6);
    EXPECT_THAT(Impacts(), IsEmpty());
}

TEST_F(HitRulesTest, ACriticalHitDoublesBeforeTheHeadFactorWhichIsCutToWholePercent) {
    Arm("Single", {{"Atk", "500"}, {"CritRate", "1"}, {"HeadShotDAM", "1.255"}});
    Put("EnemyWeakness", {0, 0, 10}, 1);
    m_Gun->Fire();
    // 500 * 2 = 1000 for the critical hit. The factor 1.255 is cut to 125 percent, which gives
    // 1250 and not 1255. EnemyWeakness counts as a head.
    EXPECT_THAT(Hits(), ElementsAre("1 1250 head"));
}

TEST_F(HitRulesTest, PelletsShareTheDamageAndOnlyTheFirstFliesStraight) {
    Arm("Range", {{"Ballistic", "3"}, {"Range", "10"}});
    Put("EnemyHead", {0, 0, 20}, 1, 0.02f);
    // A sphere of radius 20 at 45 begins at 25, behind the tiny head at 20, and is wide enough to
    // catch the two pellets that stray. Each pellet deals 100 / 3 = 33, and the head doubles it to
    // 66.
    Put("EnemyBody", {0, 0, 45}, 2, 20);
    m_Gun->Fire();
    EXPECT_THAT(Hits(), ElementsAre("1 66 head", "2 33", "2 33"));
}

TEST_F(HitRulesTest, PenetrationHitsEachEnemyBeforeTheGroundOnceAndPrefersTheHead) {
    Arm("Penetrate");
    Put("EnemyBody", {0, 0, 5}, 1);
    Put("EnemyHead", {0, 0, 6}, 1);
    Put("EnemyBody", {0, 0, 7}, 1);
    Put("EnemyBody", {0, 0, 10}, 2);
    Put("EnemyAtk", {0, 0, 11}, 2);
    Put("EnemyBody", {3, 0, 12}, 3);
    Put("Ground", {0, 0, 15});
    Put("EnemyBody", {0, 0, 20}, 4);
    m_Gun->Fire();
    // Enemy 1 is hit once, for the head, although a body sphere lies before it. Enemy 3 stands 3
    // to the side and enemy 4 behind the ground. Hits on bodies are reported before those on
    // heads, so enemy 2 comes first.
    EXPECT_THAT(Hits(), ElementsAre("2 100", "1 200 head"));
}

TEST_F(HitRulesTest, ABlastNeedsSomethingSolidAndHitsEachEnemyNearItOnceInTheBody) {
    Arm("Blast", {{"Range", "2"}});
    // Within the blast as well, being about 1.85 from the impact, and yet enemy 1 takes 100
    // without the head factor.
    Put("EnemyHead", {1.5f, 1, 10}, 1);
    Put("EnemyBody", {1.5f, 0, 10}, 1);
    Put("EnemyBody", {-1.5f, 0, 10}, 2);
    Put("EnemyBody", {4, 0, 10}, 3);
    m_Gun->Fire();
    EXPECT_THAT(Hits(), IsEmpty());

    Put("Ground", {0, 0, 10});
    m_Gun->Fire();
    Put("Untagged", {0, 0, 9});
    m_Gun->Fire();
    EXPECT_THAT(Hits(), ElementsAre("1 100", "2 100"));
    // With nothing solid in the way the shot ends at 60 and hurts no one. On the ground it bursts
    // at 10 and reaches enemies 1 and 2 but not enemy 3 at 4 to the side. The prop at 9 then lies
    // before the ground, and the shot ends at 60 again.
    EXPECT_THAT(Impacts(), ElementsAre(60, 10, 60));
}

TEST_F(HitRulesTest, TheLaserIsWideAndIgnoresTheGround) {
    Arm("Single", {{"Range", "2"}});
    Put("Ground", {0, 0, 3});
    Put("EnemyHead", {1, 0, 10}, 1);
    Put("EnemyBody", {1, -1, 10}, 1);
    Put("EnemyBody", {-2, 0, 30}, 2);
    Put("EnemyBody", {3, 0, 30}, 3);
    LaserHitTest(*m_Gun);
    // The range of 2 is a reach to the side here. Enemy 2's near edge is 2 - 0.4 = 1.6 off the
    // line and is hit; enemy 3's is 2.6 and is not.
    EXPECT_THAT(Hits(), ElementsAre("2 100", "1 200 head"));
}

TEST_F(HitRulesTest, HitsCompareTheNearerFirst) {
    const Engine::RayHit near{.distance = 1};
    const Engine::RayHit far{.distance = 2};
    EXPECT_LT(HitComparison(near, far), 0);
    EXPECT_GT(HitComparison(far, near), 0);
}

TEST_F(HitRulesTest, OnlyAnEnemyNearTheLineOfSightAndWithinRangeIsWorthAShot) {
    Arm("Single");
    Put("Ground", {0, 0, 5});
    Put("EnemyBody", {2, 0, 10}, 1);
    Put("EnemyBody", {0, 0, 65}, 2);
    // Enemy 1 is 2 off the line and enemy 2 too far away at 65. The enemy put at 1.2 off the line
    // is then enough, and the ground at 5 in front of it does not matter.
    EXPECT_FALSE(m_Gun->FireTest());
    Put("EnemyBody", {1.2f, 0, 10}, 3);
    EXPECT_TRUE(m_Gun->FireTest());
}

TEST_F(HitRulesTest, APairSpendsTwoBulletsDownToMinusOneAndReloadStepsDropTheRemainder) {
    constexpr int kTwinSmgs = 101020100;
    Arm("Single", {{"ClipNum", "5"}}, kTwinSmgs);
    // Starts recording after Arm, so the list holds the reports of the shots and reload steps
    // below and nothing from the setup.
    Heard(EventID::OnUIUpdateClipNum);
    for (int i = 0; i < 4; ++i) m_Gun->Fire();
    for (int i = 0; i < 4; ++i) m_Gun->ResetClip(2);

    std::vector<int> counts;
    for (const Args& report : Heard(EventID::OnUIUpdateClipNum)) counts.push_back(report.Get<int>(0));
    // Shots take 5 to 3, 1 and -1, and the fourth is refused without a report. A reload in two
    // steps adds 5 / 2 = 2 each time: 1, 3, 5. The last step finds the clip full and reports 5
    // again.
    EXPECT_THAT(counts, ElementsAre(3, 1, -1, 1, 3, 5, 5));
}

}  // namespace
}  // namespace Torvane::Game
