/*
 * Covers the small pieces of state that outlive a run by way of Prefs: the data record, the
 * sign-in streak and the time of the first start. The tests either plant a stored text and read it
 * through a new object, or save with one object and load with a second. Time comes from the
 * simulated app clock, so days and intervals pass without waiting.
 */
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Helper.h"
#include "pellam/save/DataRecord.h"
#include "pellam/save/SignSystem.h"
#include "pellam/tables/ConfigMgr.h"
#include "pellam/tables/ConfigTables.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;
using DataRecordTest = Testing::EngineTest;
using SignSystemTest = Testing::EngineTest;
using ConfigMgrTest = Testing::EngineTest;

TEST_F(DataRecordTest, ValuesAreStoredInTheOrderTheyWereMadeAndComeBack) {
    IDataRecord& record = *DataRecord::S();
    // AddInt adds to what is there: 5 and then -2 leave 3. The second call does not move the cell,
    // so z stays first in the stored text.
    record.AddInt("z", 5);
    record.SetBool("guide_3", true);
    record.SetFloat("f", 1.5f);
    record.SetString("s", "a:b");
    record.AddInt("z", -2);
    EXPECT_FALSE(Prefs::Has("DataRecord"));
    record.Save();
    // A cell ends its name at the first colon, which is why the value a:b can hold another one.
    // True is stored as 1.
    EXPECT_EQ(Prefs::GetString("DataRecord"), "|z:3|guide_3:1|f:1.5|s:a:b");

    DataRecord_Default next;
    next.Init();
    EXPECT_TRUE(next.GetBool("guide_3"));
    // A bool is true only for a stored 1; z holds 3 and reads as false even though the default is
    // true.
    EXPECT_FALSE(next.GetBool("z", true));
    EXPECT_EQ(next.GetFloat("f"), 1.5f);
    EXPECT_EQ(next.GetString("s"), "a:b");
    EXPECT_EQ(next.GetInt("absent", 9), 9);
    // The text 1.5 is no whole number, and the getter throws instead of cutting it to 1 or giving
    // the default.
    EXPECT_THROW(next.GetInt("f"), std::invalid_argument);

    next.Reset();
    next.Save();
    // This record has not changed since its last save, so it must not write its old cells over
    // what the reset one has just stored.
    record.Save();
    EXPECT_EQ(Prefs::GetString("DataRecord", "absent"), "");
}

TEST_F(DataRecordTest, DamagedCellsAreSkipped) {
    DataRecord_Default record;
    // The empty cell and the one without a colon are dropped, and the first of two cells named a
    // wins. A cell with a name but no value stays, and reads as 0, not as the caller's default.
    record.SetSerizlizeData("|a:1||junk|a:2|b:");
    EXPECT_EQ(record.GetSerializeData(), "|a:1|b:");
    EXPECT_EQ(record.GetInt("b", 9), 0);
}

TEST_F(DataRecordTest, ARefreshIsDueAtFirstAndAfterItsInterval) {
    DataRefreshTimeRecorder recorder(60);
    EXPECT_TRUE(recorder.needRefresh());
    recorder.RecordRefreshTime();
    // 59 seconds are short of the interval of 60; the 2 that follow make 61.
    m_App.Suspend(59);
    EXPECT_FALSE(recorder.needRefresh());
    m_App.Suspend(2);
    EXPECT_TRUE(recorder.needRefresh());
}

TEST_F(SignSystemTest, TheStreakGoesOnOnlyFromYesterday) {
    const struct {
        const char* lastDay;
        int lastIndex;
        // The clock starts on 2026-01-15. A last sign on the 14th leads to the next index, and 6
        // wraps to 0. An older or unreadable day starts again at 0. Today or a later day gives -1,
        // so setting the clock back earns nothing.
        int signAble;
    } cases[] = {{"2026-01-14", 3, 4},  {"2026-01-14", 6, 0},  {"2026-01-13", 3, 0},
                 {"2026-01-15", 3, -1}, {"2026-02-01", 3, -1}, {"some day", 3, 0}};
    for (const auto& [lastDay, lastIndex, signAble] : cases) {
        Prefs::SetString("sign_key_week_1298", lastDay);
        Prefs::SetInt("signindex_key_week_1298", lastIndex);
        EXPECT_EQ(SignSystem::SignState("week", 6).signAbleIndex(), signAble) << lastDay << " " << lastIndex;
    }
}

TEST_F(SignSystemTest, ADayIsSignedOnceAndTheNextIsAnnounced) {
    SignSystem::S()->InitSignSystem();
    SignSystem::SignState& week = SignSystem::S()->weekSignState();
    EXPECT_TRUE(week.Sign());
    EXPECT_FALSE(week.Sign());

    int announced = -1;
    EventSystem::S()->Register(EngineEventID::OnSignStateChange,
                               [&](int, const Args&) { announced = week.signAbleIndex(); });
    // Index 0 was signed today, so after midnight the date event must make index 1 available
    // before the listener is called.
    m_App.GetSimulatedClock().SetLocalTime(Engine::Time::Now().AddDays(1));
    EventSystem::S()->Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(announced, 1);
}

TEST_F(ConfigMgrTest, TheFirstStartIsRememberedAndAnUnreadableOneCountsAsAbsent) {
    Prefs::SetString(ConfigMgr::STARTTIMEKEY, "yesterday");
    const int64_t first = ConfigMgr::S()->firstOpenTime();
    EXPECT_EQ(first, Helper::GetCurrentTimeSecond());
    m_App.Suspend(100);
    // The new instance still gives the first time 100 seconds later, so it was stored in place of
    // the unreadable text.
    EXPECT_EQ(ConfigMgr::ResetInstance()->firstOpenTime(), first);
}

TEST_F(ConfigMgrTest, TheAppIsOnlineUnlessTheRemoteTableSaysOtherwise) {
    const std::string header = "\t\nstring\tstring\nId\tValue\n";
    EXPECT_TRUE(ConfigMgr::S()->isAppOnline());
    // The value is compared without its outer spaces and without regard to case; with no such row
    // the app counts as online.
    TDRemoteConfigTable::Parse(header + "key_app_state\t Online \n");
    EXPECT_TRUE(ConfigMgr::S()->isAppOnline());
    TDRemoteConfigTable::Parse(header + "key_app_state\treview\n");
    EXPECT_FALSE(ConfigMgr::S()->isAppOnline());
}

}  // namespace
}  // namespace Pellam
