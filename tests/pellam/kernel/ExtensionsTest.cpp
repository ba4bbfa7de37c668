/*
 * Exercises the general helpers for collections, text, dates, durations, delayed calls, walks over
 * scene objects and conversion between cameras, mostly at the edges where rounding, order or
 * missing data decide the result. Tests that depend on time set the simulated clock first, so each
 * expected value follows from an exact moment. Several tests build on the state left by their
 * earlier lines, such as a saved day or a shrinking list, so their statements can't be reordered
 * freely.
 */
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "pellam/kernel/CustomExtensions.h"
#include "pellam/kernel/time/TimeHelper.h"
#include "pellam/tables/DateFormatHelper.h"
#include "pellam/tables/TDLanguage.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using namespace CustomExtensions;
using Base::DateTime;
using testing::ElementsAre;

// The gap in the numbering shows that the text "5" is read as a value and not as a position.
enum class Fruit { Apple, Pear = 5 };

using Extensions = Testing::EngineTest;

TEST_F(Extensions, CollectionsReportWhatWasNew) {
    std::map<int, char> letters;
    // AddAndCover tells whether the key was already there, and overwrites its value either way.
    // Elements of a braced list are evaluated left to right, so the three calls happen in the
    // order written.
    EXPECT_THAT((std::vector{AddAndCover(letters, 1, 'x'), AddAndCover(letters, 1, 'a'), AddAndCover(letters, 2, 'a')}),
                ElementsAre(false, true, false));
    // Both keys now hold 'a', and the later one is returned.
    EXPECT_EQ(GetKey(letters, 'a'), 2);
    EXPECT_EQ(TryGetValue(letters, 3), 0);

    std::vector list{2, 9, 9};
    // Returns false because 2 was already present, yet still adds 1 and 3. The list is then 2, 9,
    // 9, 1, 3, and removing 9 takes out both copies.
    EXPECT_FALSE(AddRangeNoRepeat(list, {2, 1, 3}));
    RemoveListRange(list, {9});
    EXPECT_EQ(ToStr(list), "List ToString:213");
    EXPECT_THAT(SubArray(list, 1, 2), ElementsAre(1, 3));
    // Start 2 and length 2 would need a fourth element.
    EXPECT_THROW(SubArray(list, 2, 2), std::out_of_range);

    RandomHelper::seed = 0;
    ShuffleList(list);
    // Shuffling must not advance the shared seed, or it would change the random values that other
    // users of the seed get.
    EXPECT_EQ(RandomHelper::seed, 0);
    // GetRandomList moves the elements out, which leaves its argument empty.
    EXPECT_THAT(GetRandomList(list), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_TRUE(list.empty());
}

TEST_F(Extensions, TextBecomesValues) {
    EXPECT_EQ(GetScienceValueString(1234.5f, 10), "1.2k");
    // Digits are cut and not rounded; rounding would give 1000.0.
    EXPECT_EQ(GetScienceValueString(999.99f, 10), "999.9");
    EXPECT_EQ(TrimHeadChar("0010", "0"), "10");
    // The three parts are "0010", "" and "!": a two-character trim text removes nothing, and a
    // text made up wholly of the trimmed character becomes empty.
    EXPECT_EQ(TrimHeadChar("0010", "00") + TrimHeadChar("000", "0") + TrimHeadChar("!", ""), "0010!");
    EXPECT_EQ(GetStringEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(GetStringEnum<Fruit>("5"), Fruit::Pear);
    EXPECT_THROW(GetStringEnum<Fruit>("pear"), std::invalid_argument);
    // The last pair of digits is alpha. It is ignored unless the second argument asks for it, and
    // the leading # is optional.
    EXPECT_EQ(HexToColor("#FF000000"), Color::Red);
    EXPECT_EQ(HexToColor("FF000000", true), Color::Red.WithAlpha(0));
    EXPECT_THROW(HexToColor("#F00"), std::invalid_argument);

    ExpectError("Not Find Handler Class:Other");
    RegisterHandler<Base::Tracked, Base::Tracked>("Known");
    EXPECT_TRUE(CreateHandler<Base::Tracked>("Known"));
    EXPECT_FALSE(CreateHandler<Base::Tracked>("Other"));
}

TEST_F(Extensions, StampsRoundHalvesToEvenAndReadBack) {
    const DateTime start = DateTime::UnixEpoch().AddSeconds(1'700'000'000);
    // An exact half goes to the even second: 0.5 drops to ...000 while 1.5 rises to ...002.
    for (const auto& [after, stamp] : {std::pair{0.5, "1700000000"}, {1.5, "1700000002"}, {2.6, "1700000003"}}) {
        m_App.GetSimulatedClock().SetLocalTime(start.AddSeconds(after));
        EXPECT_EQ(GetTimeStampSec(), stamp);
    }
    // The clock still stands 2.6 seconds after `start`. This conversion cuts the fraction and
    // gives ...002, where GetTimeStampSec has just rounded to ...003.
    EXPECT_EQ(GetTimeStamp(Engine::Time::Now()), "1700000002");
    EXPECT_EQ(GetTimeFromTimestamp(GetTimeStamp()), Engine::Time::Now());
    // Ten seconds before `start` lies 12.6 seconds back, which is cut to 12.
    EXPECT_EQ(GetSecFromTimestamps(GetTimeStampAfterSec("1700000000000", -10)), 12);
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(start.Ticks())), 2);
    EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
    EXPECT_THROW(TimeHelper::PassSecond("soon"), std::invalid_argument);
}

TEST_F(Extensions, DaysAreWholeDates) {
    // Calendar dates count, not hours: 23:00 to midnight is one day. Going back to 27 February
    // reports -2 but leaves the saved date alone, so the return to 1 March gives 0.
    const std::pair<DateTime, int> visits[] = {{{2026, 2, 28, 1}, kFirstDay},
                                               {{2026, 2, 28, 23}, 0},
                                               {{2026, 3, 1}, 1},
                                               {{2026, 2, 27}, -2},
                                               {{2026, 3, 1, 5}, 0}};
    for (const auto& [now, days] : visits) {
        m_App.GetSimulatedClock().SetLocalTime(now);
        EXPECT_EQ(CheckIsNewDay("day"), days) << now.ToString();
    }
    Engine::Prefs::SetString("day", "someday");
    EXPECT_EQ(CheckIsNewDay("day"), kUnreadableDay);
    // The unreadable text was replaced by today's date when it was reported, so the next check is
    // normal again.
    EXPECT_EQ(CheckIsNewDay("day"), 0);

    EXPECT_TRUE(TimeHelper::IsToday({2026, 3, 1, 23}));
    // The same day number in another month, and below the same day and month in another year, must
    // not match.
    EXPECT_FALSE(TimeHelper::IsToday({2026, 2, 1}));
    EXPECT_TRUE(TimeHelper::IsYesterday({2026, 2, 28, 23}));
    EXPECT_FALSE(TimeHelper::IsYesterday({2025, 2, 28}));
}

TEST_F(Extensions, DurationsTakeTheirWordsFromTheLanguage) {
    using namespace DateFormatHelper;
    // Hours and HoursEx get different letters so that the results show which of the two words each
    // format uses.
    TDLanguageTable::Parse(
        "Key\tText\nstring\tstring\nId\tValue\nDay\td\nHours\th\nHoursEx\tH\nMinute\tm\nSecond\ts\nOne\t一\nTwo\t二\n"
        "Ten\t十\nUI_Summon_Tomorrow\ttomorrow\nUI_Summon_Days\tin {0}\n");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The third format shows only the two
    // largest units, so 60 and 3600 both read 01:00. The last one has no days and counts hours
    // past 24, giving 25:01:01.
    const std::pair<int, const char*> cases[] = {{59, "59s 0m59s 00:59 59s 00:59"},
                                                 {60, "1m 1m0s 01:00 1m0s 01:00"},
                                                 {3600, "1h 1h0m 01:00 1H0m0s 01:00:00"},
                                                 {90061, "1d 1d1h 1:01 1d1H1m1s 25:01:01"}};
    for (const auto& [s, wanted] : cases) {
        EXPECT_EQ(Format("{0} {1} {2} {3} {4}", FormatMaxUnitDayOutOne(s), FormatMaxUnitDayOutTwo(s),
                         FormatMaxUnitTimeOutTwo(s), FormatRemainTime(s), FormatTime(s)),
                  wanted);
    }
    EXPECT_EQ(FormatColorMaxUnitDayOutTwoEx(3661), "[a1ee3e]1H1m[-]");
    // Day 1 is today, so the number shown is one less than the argument: 13 gives 12. Whole tens
    // keep the sign for ten, as in 20, but 21 is written with its two digits alone.
    for (const auto& [day, wanted] :
         {std::pair{2, "tomorrow"}, {3, "in 二"}, {13, "in 十二"}, {21, "in 二十"}, {22, "in 二一"}}) {
        EXPECT_EQ(FormatDateDayNum(day), wanted);
    }
}

TEST_F(Extensions, ADelayedCallWaitsInRealTimeAndCanBeReplaced) {
    const Handle<Engine::Component> host = SceneObject::Create("Host")->AddComponent<Engine::Component>();
    std::string calls;
    // Stops scaled time, so the calls below can only come from waiting in real time.
    Engine::Time::SetScale(0);
    CallWithDelay(
        host, [&] { calls += 'a'; }, 0);
    const Engine::RoutineHandle replaced = CallWithDelay(
        host, [&] { calls += 'b'; }, 0.5f);
    // Passing the earlier handle cancels b, which would have been due at 0.5 seconds. c is due
    // after 1 second: still missing at 0.9, present at 1.1.
    CallWithDelay(
        host, replaced, [&] { calls += 'c'; }, 1);
    EXPECT_EQ(calls, "");
    Wait(0.9);
    EXPECT_EQ(calls, "a");
    Wait(0.2);
    EXPECT_EQ(calls, "ac");
}

TEST_F(Extensions, WalksGoByLevelAndSkipWhatIsInactive) {
    const Handle<SceneObject> root = SceneObject::Create("R");
    const Handle<SceneObject> a = SceneObject::Create("A", root), b = SceneObject::Create("B", root);
    const Handle<SceneObject> c = SceneObject::Create("C", a);
    std::string order;
    IterateGameObject(root, [&](Handle<SceneObject> object) {
        order += object->GetName();
        AddMissingComponent<Engine::RigidBody>(object)->SetKinematic(true);
    });
    // Level by level gives RABC; going down each branch first would give RACB.
    EXPECT_EQ(order, "RABC");

    // The tag protects A itself but not its child C. B is passed over because it is inactive, so
    // it keeps the kinematic state set above.
    a->SetTag("StayKinematic");
    b->SetActive(false);
    SetRigidBodiesKinematic(root, false);
    for (const auto& [name, kinematic] : {std::pair{"A", true}, {"B", true}, {"C", false}}) {
        EXPECT_EQ(FindWithSubString<Engine::RigidBody>(root, name)->IsKinematic(), kinematic) << name;
    }
    EXPECT_EQ(GetMeshCenter(c), Vector3(0));
    EXPECT_EQ(Pixel2DP(10), 10);
}

TEST_F(Extensions, AUiObjectLandsOverItsScenePoint) {
    const Handle<Engine::Camera> scene = SceneObject::Create("Scene")->AddComponent<Engine::Camera>();
    const Handle<Engine::Camera> ui = SceneObject::Create("UI")->AddComponent<Engine::Camera>();
    ui->SetOrthographic(true);
    // Moves the UI camera away from the scene camera, so a position copied without conversion
    // would miss the screen point.
    ui->Object().SetPosition({100, 0, -10});
    const Vector3 onScreen = scene->WorldToScreen({1, 2, 8});
    const Handle<SceneObject> hand = SceneObject::Create("Hand"), other = SceneObject::Create("Other");
    ScenePosition2UIPosition(scene, ui, {1, 2, 8}, hand);
    ScreenPosition2UIPosition(scene, ui, onScreen, other);
    EXPECT_LT(glm::distance(Vector2(ui->WorldToScreen(hand->GetPosition())), Vector2(onScreen)), 0.01f);
    EXPECT_LT(glm::distance(hand->GetPosition(), other->GetPosition()), 0.001f);
    EXPECT_EQ(hand->GetLocalPosition().z, 0);
}

}  // namespace
}  // namespace Pellam
