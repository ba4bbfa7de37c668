/*
 * Checks the shape, integer vector, curve and nearest-point code by exact numbers, so a changed
 * formula or border rule shows at once. The cases stand alone and need no engine, except the last,
 * which spawns a component and reads what it logs.
 */
#include <climits>

#include "pellam/kernel/geometry/BezierUtils.h"
#include "pellam/kernel/geometry/Rect2D.h"
#include "pellam/kernel/geometry/VectorEngine.h"
#include "pellam/kernel/geometry/VectorInt.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;

TEST(Rect2D, IncludesItsEdgesAndFollowsItsSize) {
    // The first pair is the centre, so a width of 2 reaches from -1 to 1.
    Rect2D rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.IsInRect(1, -1));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    rect.SetWidth(4);
    EXPECT_TRUE(rect.IsInRect(2, 0));
}

TEST(VectorInt, NothingFails) {
    // Quotients truncate toward zero, a zero divisor gives zero, and overflow wraps round.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, -7) / 0, Vector2Int::zero);
    EXPECT_EQ(Vector2Int(INT_MIN, 1) / -1, Vector2Int(INT_MIN, -1));
    // x is INT_MAX + 2, which wraps to INT_MIN + 1.
    Vector3Int vector = Vector3Int(INT_MAX, 2, 3) - 2 * Vector3Int(-1, 1, 1);
    // An index past the end is ignored on writing and reads as 0.
    vector.SetAt(3, 9);
    EXPECT_EQ(vector, Vector3Int(INT_MIN + 1, 0, 1));
    EXPECT_EQ(vector[3], 0);
}

TEST(BezierUtils, SamplesLeaveOutTheStart) {
    EXPECT_THAT(BezierUtils::Get2OrderPoints({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, 2),
                ElementsAre(Vector3(1, 2, 0), Vector3(4, 0, 0)));
    // At t = 1/4 the weights are 27, 27, 9 and 1 over 64, so corners of 64 give whole numbers.
    EXPECT_EQ(BezierUtils::Get3OrderPoints({64, 0, 0}, {0, 64, 0}, {0, 0, 64}, {0, 0, 0}, 4).at(0), Vector3(27, 27, 9));
}

TEST(VectorEngine, WeightsDecideWhatIsNearest) {
    const auto point = [](float x, float y) {
        const auto data = std::make_shared<VectorData>();
        (*data)[0] = x, (*data)[1] = y;
        return data;
    };
    VectorEngine engine(2);
    EXPECT_FALSE(engine.Query(*point(0, 0)));
    const std::vector sources{point(2, 0), point(0, 1)};
    engine.AddSourceData(sources);
    EXPECT_EQ(engine.Query(*point(0, 0)), sources[1]);
    // The squared distances were 4 and 1; with the second axis counted five times they are 4 and
    // 5.
    engine.SetDiamensionWeight({1, 5});
    EXPECT_EQ(engine.Query(*point(0, 0)), sources[0]);

    EXPECT_FLOAT_EQ(engine.SqrMagnitude2(*point(1, 4), *point(2, 2)), 175 + 4 * 5);
    for (const auto& [ratio, score] :
         {std::pair{0.7f, 0}, {0.9f, 90}, {1.1f, 200}, {1.4f, 100}, {1.9f, -400}, {3.0f, 100}}) {
        EXPECT_NEAR(VectorEngine::CalculateSingleAxis(ratio, 1), score, 0.01);
    }
}

using Geometry = Testing::EngineTest;

TEST_F(Geometry, TheTesterNamesItsThreeNearestPoints) {
    Spawn("VectorEngineTester: {m_Debug: true, m_TargetValue: [0.2, 4.2, 0]}");
    EXPECT_THAT(m_Log.GetLines(), ElementsAre("Result:Y4", "Result:Y5", "Result:Y3"));
}

}  // namespace
}  // namespace Pellam
