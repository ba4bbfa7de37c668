/*
 * Checks how pools create, hand out, take back and destroy copies of a template object, and how
 * the UI finder reports what it can't find. The fixture spawns an original with an inactive child
 * and a reset counter, and tests reach pools through the shared manager or build one directly.
 * Objects go from Allocate to the test and back through Recycle. Some checks need a step in
 * between, because destroyed objects disappear only then.
 */
#include "pellam/kernel/Defines.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/ui/UITools.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

// Sits on the original before a pool is made from it, so copies bring their own counter.
struct ResetCounter : PoolObjectComponent {
    void OnReset2Cache() override { ++resets; }
    int resets = 0;
};

class GameObjectPoolTest : public Testing::EngineTest {
protected:
    GameObjectPoolTest() { m_Original->AddComponent<ResetCounter>(); }

    Handle<SceneObject> m_Original = Spawn("children: [{name: Part, active: false}]");
    Handle<GameObjectPoolMgr> m_Pools = GameObjectPoolMgr::S();
};

TEST_F(GameObjectPoolTest, AFixedPoolRunsDryAndHandsOutEachObjectOnce) {
    m_Pools->AddPool("coin", m_Original, -1, 2);
    // The name is taken, so this call only logs. The pool stays at two objects rather than nine,
    // and the third Allocate below comes back empty.
    m_Pools->AddPool("coin", m_Original, -1, 9);
    EXPECT_TRUE(m_Log.Has("Already Init GameObjectPool:coin"));
    const auto first = m_Pools->Allocate("coin");
    EXPECT_TRUE(m_Pools->Allocate("coin"));
    EXPECT_FALSE(m_Pools->Allocate("coin"));

    // Out of the pool's container, its activity in the hierarchy depends on itself alone.
    first->SetParent(nullptr);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    m_Pools->Recycle(first);
    // A second recycle must not list the object twice: the next Allocate gives it out, and the one
    // after finds nothing, as the other copy is still in use.
    m_Pools->Recycle(first);
    EXPECT_FALSE(first->IsActiveInHierarchy());
    EXPECT_EQ(first->GetComponent<ResetCounter>()->resets, 2);
    EXPECT_EQ(m_Pools->Allocate("coin"), first);
    EXPECT_FALSE(m_Pools->Allocate("coin"));
}

TEST_F(GameObjectPoolTest, AGrowingPoolKeepsItsTemplateAndItsLimits) {
    // Five objects are asked for, but the limit of 1 leaves the pool with one.
    const auto pool = m_Pools->CreatePool("spark", MakeTemplate("{tag: Spark}"), 1, 5, nullptr, PoolGrowth::Growing);
    EXPECT_EQ(pool->currentCount(), 1);
    // Raising the creation limit to 2 lets the second Allocate make a new copy from the template,
    // while the third is refused.
    pool->SetMaxCreateCount(2);
    Step();
    const Handle<SceneObject> out[] = {pool->Allocate(), pool->Allocate()};
    EXPECT_EQ(out[1]->GetName() + out[1]->GetTag(), "sparkSpark");
    EXPECT_FALSE(pool->Allocate());
    for (const auto& object : out) pool->Recycle(object);
    Step();
    // The pool keeps one idle object, so the first to return stays and the second is destroyed.
    EXPECT_TRUE(out[0] && !out[1]);
}

TEST_F(GameObjectPoolTest, RemovingAPoolDestroysOnlyWhatIsIdle) {
    // The round that destroys the template has to come last, as both rounds build their pool from
    // m_Original.
    for (const bool withTemplate : {false, true}) {
        m_Pools->AddPool("coin", m_Original, -1, 2);
        const auto out = m_Pools->Allocate("coin");
        out->SetParent(nullptr);
        m_Pools->RemovePool("coin", withTemplate);
        ExpectError("Recycle Not Find Pool:coin");
        // With its pool gone the object can't be taken back; that is logged, and the object lives
        // on with whoever holds it.
        m_Pools->Recycle(out);
        Step();
        EXPECT_TRUE(out);
        EXPECT_EQ(m_Pools->Object().GetChildCount(), 0);
        EXPECT_EQ(!m_Original, withTemplate);
    }
}

TEST_F(GameObjectPoolTest, ACopyStandsWhereItsTemplateStandsWhateverItsContainer) {
    const auto owner = Spawn("{position: [0, 1, 0], rotation: [10, 0, 0], scale: 3}");
    // Its world scale is 3 * 0.5 = 1.5, so a copy placed below the container of scale 2 would need
    // a local scale of 0.75.
    const auto live = Spawn("{position: [1, 2, 3], rotation: [0, 30, 0], scale: 0.5}", owner);
    const auto loaded = MakeTemplate("{position: [1, 2, 3], rotation: [20, 0, 5], scale: 1.5}");
    const auto container = Spawn("{position: [4, 0, -2], rotation: [0, 90, 45], scale: 2}");
    const auto expectNear = [](Vector3 actual, Vector3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
    };
    for (const PoolTemplate& original : {PoolTemplate(live), PoolTemplate(loaded)}) {
        GameObjectPool pool;
        pool.InitPool("coin", container, original, -1, 1);
        const Handle<SceneObject> copy = pool.Allocate();
        ASSERT_TRUE(copy);
        expectNear(copy->GetWorldScale(), original.object->GetWorldScale());
        // The origin and one point on each axis together fix position, rotation and scale, so four
        // matching points mean matching transforms.
        for (const Vector3 point : {Vector3(0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)})
            expectNear(copy->TransformPoint(point), original.object->TransformPoint(point));
        pool.RemoveAllObject(true, false);
    }
}

TEST_F(GameObjectPoolTest, TheUIStrategyHidesByLayerAlone) {
    const auto pool = m_Pools->CreatePool("toast", m_Original, -1, 1, UIPoolStrategy::S());
    const auto toast = pool->Allocate();
    const auto part = UIFinder::FindTransform(toast, "Part");
    EXPECT_EQ(part->GetLayer(), LayerDefine::LAYER_UI);
    pool->Recycle(toast);
    // The layer reaches the child as well, although the child is inactive, and the recycled object
    // itself stays active.
    EXPECT_EQ(part->GetLayer(), LayerDefine::LAYER_HIDE_UI);
    EXPECT_TRUE(toast->IsActiveInHierarchy());
}

using UIFinderTest = GameObjectPoolTest;

TEST_F(UIFinderTest, OnlyAMissingObjectIsAnError) {
    // A null root and an object without the wanted component both give null without an error; a
    // name that isn't there, as below, gets logged.
    EXPECT_FALSE(UIFinder::FindTransform(nullptr, "Part") || UIFinder::Find<ResetCounter>(m_Original, "Part"));
    ExpectError("Error Not Find Compoment:Icon");
    EXPECT_FALSE(UIFinder::FindInChild<ResetCounter>(m_Original, "Part", "Icon"));
    ExpectError("Error Not Find Obj:Absent");
    ExpectError("Error Not Find:Absent");
    EXPECT_FALSE(UIFinder::FindInChildChildren<ResetCounter>(m_Original, "Absent"));
}

}  // namespace
}  // namespace Pellam
