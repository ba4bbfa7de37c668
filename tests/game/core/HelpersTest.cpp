/*
 * Checks the small helpers that turn amounts, fractions, dates, angles and colours into what the
 * game shows, and those that store portraits and guide positions. Most are plain functions, so
 * tables of inputs and expected results suffice, with cases picked at the edges where a unit, a
 * suffix or a sign changes. The tests that need a clock, a scene or a data folder run on the
 * engine fixture. The tiered counter and the two stores keep state between calls, so the order of
 * steps in their tests counts.
 */
#include "engine/render/Sprite.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/helpers/FormulaCaculator.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/core/helpers/GuideInfo.h"
#include "game/core/helpers/PortraitSaver.h"
#include "game/core/helpers/StringHelper.h"
#include "game/core/helpers/UtilTools.h"
#include "game/core/modules/ColorModule.h"
#include "reserve/game/core/MeasureUnitHelper.h"
#include "tests/support/EngineTest.h"

namespace Torvane::Game {
namespace {

using HelpersTest = Testing::EngineTest;

// Appends zeros as text, which writes numbers far beyond any built-in integer exactly: Big("2",
// 15) is 2 * 10^15.
BigInteger Big(const std::string& digits, size_t zeros) { return BigInteger(digits + std::string(zeros, '0')); }

TEST(ShortDisplayTest, AmountsTakeTheLargestUnitThatTheyExceed) {
    using enum ShortType;
    // A unit must be exceeded, not just reached: 1000 stays as it is, 1001 becomes 1.00K and a
    // full million is still 1000.00K. Decimals are cut, so 1999 gives 1.99K. Letter pairs start
    // with aa at 10^15 and rise by three zeros each: zz is 10^90, then aA 10^93 and Aa 10^171. ZZ,
    // at 10^324, is the last, so larger amounts just grow in front of it, as in 1500.00_ZZ.
    const std::tuple<BigInteger, ShortType, std::string> cases[] = {
        {-5000, ShortLine, "-5000"},
        {1000, ShortLine, "1000"},
        {1001, ShortLine, "1.00K"},
        {1999, ShortLine, "1.99K"},
        {10'000, ShortLine, "10.00K"},
        {1'000'000, ShortLine, "1000.00K"},
        {1'050'000, ShortLine, "1.05M"},
        {Big("2", 15), ShortLine, "2.00_aa"},
        {Big("2", 90), ShortLine, "2.00_zz"},
        {Big("2", 93), ShortLine, "2.00_aA"},
        {Big("2", 171), ShortLine, "2.00_Aa"},
        {Big("15", 326), ShortLine, "1500.00_ZZ"},
        {2500, LongLine, "2.50_K"},
        {2'500'000, LongLine, "2.50_Million"},
        {2500, NoFloat, "2.50_K"},
        {2'500'000, NoFloat, "2.50M"},
        {Big("3", 15) + 7, NoFloat, "3_aa"},
    };
    for (const auto& [amount, style, text] : cases)
        EXPECT_EQ(BigIntToShortHelper::BigToShortString(amount, "_", style), text);
    EXPECT_FLOAT_EQ(BigIntToShortHelper::BigToShortFloat(1'234'567), 1.23f);

    EXPECT_EQ(StringHelper::FormatBigMoney(999), "999");
    // Unlike the helper above, this one changes unit as soon as 1000 is reached. Its letters are
    // different too: A stands for 10^78.
    EXPECT_EQ(StringHelper::FormatBigMoney(1000), "1.00K");
    EXPECT_EQ(StringHelper::FormatBigMoney(Big("1234", 78)), "1234.00A");
}

TEST(FormulaCaculatorTest, CurvesHoldBeyondSevenDigits) {
    // Each case holds the curve type, the level, the coefficients and the result. Type 1 at level
    // 5 is 10 + 3 * 5 = 25. 2^100 and 150^4 + 1 have more digits than a float keeps, so the
    // results must be computed as big integers. An unsupported type, or too few coefficients for
    // the type, gives 0.
    const std::tuple<int, int, std::vector<BigInteger>, BigInteger> cases[] = {
        {1, 5, {10, 3}, 25},
        {2, 3, {10, 2, 5}, 31},
        {2, 0, {10, 2, 5}, 10},
        {3, 2, {2, 3, 1}, 56},
        {3, 1, {2, -1, 1}, 2},
        {3, 1, {1, 100, 0}, BigInteger(1) << 100},
        {4, 149, {1, 1}, 150 * 150 * 150 * 150 + 1},
        {7, 4, {10, 2, 5}, 31},
        {5, 4, {10, 2, 5}, 0},
        {3, 4, {10, 2}, 0},
    };
    for (const auto& [type, level, args, value] : cases)
        EXPECT_EQ(FormulaCaculator::CalcFormulaVal(type, level, args), value) << type;
}

TEST_F(HelpersTest, TieredCounterCarriesBorrowsAndCompares) {
    // The total starts at zero and may not go below it, so this is refused and leaves the total
    // alone.
    EXPECT_FALSE(MeasureUnitHelper::AddCount(0, 0, 0, -1));
    EXPECT_TRUE(MeasureUnitHelper::AddCount(0, 999, 999, 999));
    // 999,999,999 plus 1,000,000,001 is exactly two billion, so every tier has to carry into the
    // next. Taking the same amount away again below must borrow through all of them.
    EXPECT_TRUE(MeasureUnitHelper::AddCount(1, 0, 0, 1));
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "2B");
    // The third tier asks for 5 while the total has 0 there, but the leading tier already decides.
    // The next call asks for one more than the total and fails.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(1, 0, 5, 0));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(2, 0, 0, 1));
    EXPECT_TRUE(MeasureUnitHelper::AddCount(-1, 0, 0, -1));
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "999.999M");
}

TEST_F(HelpersTest, FractionsAndDays) {
    // The sign goes with the numerator, whole numbers get the denominator 1, and 0.1f gives 1/10
    // although binary floats cannot hold it exactly.
    const std::tuple<float, std::string, std::string> fractions[] = {{0.25f, "1", "4"}, {3, "3", "1"},
                                                                     {0, "0", "1"},     {-1.5f, "-3", "2"},
                                                                     {0.1f, "1", "10"}, {0.00002f, "1", "50000"}};
    for (const auto& [value, top, bottom] : fractions)
        EXPECT_THAT(GameExtensions::dicimalToFraction(value), testing::ElementsAre(top, bottom));

    // The days are chosen for their endings: 1st and 23rd, but 12th and not 12nd. The first case
    // steps back over the end of a month, in a year whose February has 28 days.
    for (const auto& [today, text] :
         {std::pair(1, "February 28th"), {2, "March 1st"}, {13, "March 12th"}, {24, "March 23rd"}}) {
        m_App.GetSimulatedClock().SetLocalTime(Base::DateTime(2026, 3, today));
        EXPECT_EQ(UtilTools::GetYesterdayMonthStrDay(), text);
    }
}

TEST_F(HelpersTest, EntitiesAnglesAndColours) {
    // An id matches its own text form, "7" for 7. A true does not pass for the id 1, and absent
    // arguments match nothing.
    EXPECT_TRUE(GameExtensions::IsSameEntity(7, {"7", 8}));
    EXPECT_TRUE(GameExtensions::IsSameTargetEntity(8, {7, 8}));
    EXPECT_FALSE(GameExtensions::IsSameEntity(1, {true}));
    EXPECT_FALSE(GameExtensions::IsSameEntity(7, Args::Absent()));

    const Handle<SceneObject> arrow = SceneObject::Create("Arrow");
    // A new object points up, so facing left is a turn of 90 degrees. Straight down comes out as
    // -180, not 180, which matters to code that compares or blends angles.
    EXPECT_NEAR(GameExtensions::LookAt2D(arrow, {-1, 0, 0}).z, 90, 1e-3);
    EXPECT_NEAR(GameExtensions::LookAt2D(arrow, {0, -1, 0}).z, -180, 1e-3);

    const Color points[] = {Color::Red, Color::Green, Color::Blue};
    // The points are spread evenly over 0 to 1, so green lies at 0.5 and blue at 1, and 0.75 is an
    // equal mix of the two. Positions past the end hold the last colour.
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(points, 0.75f), (Color{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(points, 2), Color::Blue);
}

TEST_F(HelpersTest, PortraitsStayInTheirFolder) {
    const auto makeSprite = [] {
        return Engine::Sprite(std::make_shared<Engine::Texture>(Engine::Bitmap::Blank(3, 2)));
    };
    ASSERT_TRUE(PortraitSaver::SaveSprite(makeSprite(), "Face"));
    EXPECT_TRUE(std::filesystem::exists(Testing::DataFolder() / "portrait/Face.png"));
    // The name works with the extension or without it. A missing portrait gives a null sprite and
    // not an error, as the load after Delete shows.
    EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("Face.png")->GetSize(), Vector2(3, 2));
    PortraitSaver::Delete("Face");
    EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("Face"), nullptr);

    // The error is announced before the call that logs it. A name that climbs out of the portrait
    // folder must be refused, or a save could overwrite other files.
    ExpectError("Can't save the portrait");
    EXPECT_FALSE(PortraitSaver::SaveSprite(makeSprite(), "../Face"));
}

TEST_F(HelpersTest, GuidePositionsReachTheGameThroughAnExport) {
    GuideInfoHelper::SaveGuideInfo("Arrow", {"1,2", "3,4"});
    // GetGuideInfo is asked only after the export, the step that hands saved positions over to the
    // game.
    GuideInfoHelper::ExportAllGuideInfos();
    const auto info = GuideInfoHelper::GetGuideInfo("Arrow");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Position2, "3,4");
}

}  // namespace
}  // namespace Torvane::Game
