/*
 * Pins down how the small helpers behave at their limits: full pools, counts below zero, fixed
 * random sequences, borders between directions and text that doesn't parse. The random test sets
 * the shared seed and then depends on the exact order of its draws. Bad text is expected to give a
 * zero or an empty result, not an exception.
 */
#include <climits>

#include "pellam/kernel/Helper.h"
#include "pellam/kernel/ObjectPool.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/RefCounter.h"
#include "pellam/kernel/RegexHelper.h"
#include "pellam/kernel/numbers/MathHelper.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Pooled : ICacheAble {
    void OnCacheReset() override { ++resets; }

    int resets = 0;
};

TEST(ObjectPool, ReusesTheLatestAndRespectsItsLimits) {
    ObjectPool<Pooled> pool;
    pool.SetMaxCreateCount(3);
    pool.SetMaxCacheCount(2);
    const auto a = pool.Allocate(), b = pool.Allocate(), c = pool.Allocate();
    EXPECT_FALSE(pool.Allocate());

    // Braces evaluate from left to right, so the order is fixed: a goes in, a second time is
    // refused, b fills the cache and c finds it full. The refused c is still reset, but the
    // repeated a isn't reset twice.
    EXPECT_THAT((std::vector{pool.Recycle(a), pool.Recycle(a), pool.Recycle(b), pool.Recycle(c)}),
                ElementsAre(true, false, true, false));
    EXPECT_THAT((std::vector{a->resets, b->resets, c->resets}), ElementsAre(1, 1, 1));
    EXPECT_EQ(pool.Allocate(), b);
    EXPECT_TRUE(pool.Recycle(b));
    // Shrinking drops the newest, b, and keeps a.
    pool.SetMaxCacheCount(1);
    EXPECT_EQ(pool.Allocate(), a);

    pool.SetMaxCreateCount(-1);
    EXPECT_FALSE(pool.Allocate());
    pool.Init(5, 10);
    EXPECT_EQ(pool.currentCount(), 5);
}

TEST(ListPool, GivesBackTheSameMemoryEmptied) {
    std::vector list{1, 2, 3};
    const int* memory = list.data();
    ListPool<int>::Recycle(std::move(list));
    list = ListPool<int>::Allocate();
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(list.data(), memory);
}

TEST(RefCounter, ReportsOnlyTheFallFromOneToZero) {
    struct Counted : RefCounter {
        void OnZeroRef() override { ++zeros; }
        int zeros = 0;
    } counted;
    // The count runs -1, 0, 1, 2, 1, 0, -1; reaching 0 from below isn't reported.
    for (const char step : std::string_view("-+++---")) step == '+' ? counted.AddRef() : counted.SubRef();
    EXPECT_EQ(counted.zeros, 1);
    EXPECT_EQ(counted.refCount(), -1);
}

TEST(RandomHelper, GivesItsKnownSequence) {
    using namespace RandomHelper;
    seed = 0;
    EXPECT_EQ(Range(0, 10), 8);
    EXPECT_EQ(Range(0, 10, 0), 8);
    EXPECT_EQ(Range(int64_t{1} << 40, (int64_t{1} << 40) + 10), (int64_t{1} << 40) + 5);
    // Two steps on from 0, since the draw with its own seed left the shared one alone.
    EXPECT_EQ(seed, 505908858);
    // A reversed or NaN range returns its lower bound, yet still uses up a draw.
    EXPECT_EQ(Range(7, 3), 7);
    EXPECT_EQ(Range(2.0f, NAN), 2);
    EXPECT_EQ(seed, CalSeed(CalSeed(505908858)));

    // Searches for a seed whose successor has its upper sixteen bits all set, the largest draw; a
    // float range then reaches its upper bound.
    int topSeed = 0;
    while (CalSeed(topSeed) >> 16 != -1) ++topSeed;
    EXPECT_EQ(Range(0.0f, 1.0f, topSeed), 1);
    EXPECT_LT(Range(INT_MIN, INT_MAX, topSeed), 0);
}

TEST(MathHelper, DirectionsChangeAtTheirBorders) {
    using enum eMovingDir;
    // A border belongs to the side nearer to 0 degrees: 30 is still right, 31 is not.
    const std::pair<float, eMovingDir> cases[] = {
        {30, kRight},  {31, kUp_Right},    {90, kUp_Right},    {150, kUp_Left}, {151, kLeft},
        {-45, kRight}, {-90, kDown_Right}, {-135, kDown_Left}, {-136, kLeft},   {NAN, kLeft}};
    for (const auto& [angle, direction] : cases) EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
    EXPECT_FLOAT_EQ(MathHelper::AngleFrom2Position({1, 1, 0}, {0, 2, 9}), 135);
}

TEST(Helper, BadTextBecomesZero) {
    using namespace Helper;
    EXPECT_THAT(String2ListInt("1,2,x,,4", ","), ElementsAre(1, 2, 0, 0, 4));
    // Only the first character separates, but a whole one: the wide comma below takes several
    // bytes.
    EXPECT_THAT(String2ListString("a|b;c", "|;"), ElementsAre("a", "b;c"));
    EXPECT_THAT(String2ListFloat("1.5，1,5", "，"), ElementsAre(1.5f, 0));
    EXPECT_THAT(String2ListInt("", ","), IsEmpty());
    EXPECT_THAT(String2ListInt("1", ""), IsEmpty());
    // Unlike the lists, the array form keeps the one empty field and reads it as 0.
    EXPECT_THAT(String2IntArray("", "_"), ElementsAre(0));
    EXPECT_THAT(String2IntArray("", ""), IsEmpty());
    EXPECT_EQ(String2Vector3("1|2", '|'), Vector3(1, 2, 0));
    EXPECT_EQ(String2Vector2("1,2,3,4"), Vector2(1, 2));
    for (const char* yes : {"1", "7", " True "}) EXPECT_TRUE(String2Bool(yes)) << yes;
    for (const char* no : {"0", "-2", "yes", "false", ""}) EXPECT_FALSE(String2Bool(no)) << no;
}

TEST(RegexHelper, FillsTheLongestPlaceholders) {
    RegexHelper helper;
    int calls = 0;
    helper.RegisterKeyProcess("<n>", [&] { return std::to_string(++calls); });
    helper.RegisterKeyProcess("<n>", [] { return "second"; });
    helper.RegisterKeyProcess("<a>b>", [] { return "long"; });
    // Both short placeholders show the first call's text although the function runs twice; the
    // later registration under the same key is ignored.
    EXPECT_EQ(helper.ProcessString("<<n><n> <x> <a>b> <"), "<11 <x> long <");
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Pellam
