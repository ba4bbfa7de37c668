/*
 * Follows events from the analytics hub through its adapters to the calls that the platform side
 * records for each service. Settings are changed before StartAnalytics or StartSdk, because
 * adapters are registered from them at the start. Sent gives the recorded arguments as JSON for
 * one service and event, and the tests compare these texts exactly, so the order of members
 * matters too. Repeated runs are played by replacing the hub and moving the simulated clock, while
 * the stored preferences stay.
 */
#include "base/File.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/AppsFlyerInstance.h"
#include "pellam/sdk/adapters/KestrumMgr.h"
#include "pellam/sdk/adapters/RangersClient.h"
#include "pellam/sdk/adapters/TTEvtAdapter.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/device/AccountMgr.h"
#include "platform/analytics/Journal.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;
namespace Prefs = Engine::Prefs;

class AnalyticsTest : public Testing::SdkTest {
protected:
    // Looks the hub up on each call. A reference kept over RunOnce would point to the destroyed
    // one.
    static DataAnalysisMgr& Hub() { return *DataAnalysisMgr::S(); }

    // Counts from the current simulated time, so successive calls add up.
    void AddDays(int days) { m_App.GetSimulatedClock().SetLocalTime(Engine::Time::Now().AddDays(days)); }

    // A new hub stands for a new run, which lasts until its start-up events are out.
    void RunOnce() {
        // Destroyed at once, so that StartAnalytics finds no old hub whose guards for the run
        // would still be set.
        Engine::DestroyNow(Hub().GetObject());
        StartAnalytics();
        m_App.Suspend(16);
        Step(2);
    }
};

TEST_F(AnalyticsTest, AWhitelistedEventReachesEachServiceInItsOwnShape) {
    StartAnalytics();
    Hub().CustomEventWithAppsflyer("day1_retention", "7");

    EXPECT_THAT(Sent("appsflyer", "day1_retention"), ElementsAre(R"({"description":"7"})"));
    // The same label travels under a different name for each service, and this one also gets a
    // value to sum, 1.0 when the caller names none.
    EXPECT_THAT(Sent("facebook", "day1_retention"), ElementsAre(R"({"#valueToSum":1.0,"fb_description":"7"})"));
    EXPECT_THAT(Sent("talkingData", "day1_retention"), ElementsAre(R"({"#label":"7"})"));
    EXPECT_THAT(Sent("rangers", "day1_retention"), ElementsAre(R"({"label":"7"})"));
    EXPECT_THAT(Sent("thinkingdata", "day1_retention"), ElementsAre(R"({"label":"7"})"));
    EXPECT_THAT(Sent("embed", "day1_retention"), IsEmpty());
}

TEST_F(AnalyticsTest, TheAttributionServiceHearsOnlyItsWhitelistAndOnlyOnItsPaths) {
    StartAnalytics();
    // The name is on the whitelist, but neither this path nor the next leads to the attribution
    // service. The third event takes the right path with a name that is not listed.
    Hub().CustomEvent("af_purchase");
    Hub().CustomEventDicWithoutAppsflyer("af_purchase", {{"a", "b"}});
    Hub().CustomEventWithAppsflyer("Other");
    EXPECT_THAT(Sent("appsflyer", "af_purchase"), IsEmpty());
    EXPECT_THAT(Sent("appsflyer", "Other"), IsEmpty());
    // An event without a label or parameters still carries a placeholder pair.
    EXPECT_THAT(Sent("rangers", "af_purchase"), ElementsAre(R"({"null":"null"})", R"({"a":"b"})"));

    // The kind of map decides the name of the amount: af_revenue with texts, revenue with objects.
    TextMap texts;
    Hub().CustomValueEvent("w_ad_imp", 0.5f, "", &texts);
    // Entries that the caller supplies win over the label, so description stays 3 and the text
    // label appears nowhere.
    ObjectMap objects{{"description", 3}, {"fb_description", "own"}};
    Hub().CustomValueEvent("af_purchase", 0.25f, "label", &objects);
    EXPECT_THAT(Sent("appsflyer", "w_ad_imp"), ElementsAre(R"({"af_revenue":"0.5"})"));
    EXPECT_THAT(Sent("appsflyer", "af_purchase"),
                ElementsAre(R"({"revenue":"0.25","description":"3","fb_description":"own"})"));
    // The number 3 stays a number here, while the attribution service above gets it as text. Only
    // the last entry counts, since the two earlier events of this name were sent here as well.
    EXPECT_EQ(Sent("facebook", "af_purchase").back(), R"({"#valueToSum":0.25,"description":3,"fb_description":"own"})");
}

TEST_F(AnalyticsTest, NumbersCrossTheBridgeAsNumbers) {
    StartAnalytics();
    const ObjectMap map{{"int", 3}, {"float", 1.5f}, {"text", "x"}, {"flag", true}};
    Hub().CustomEventDic("Mixed", &map);
    Hub().ZivadeEvt_EndPlay("9", DataAnalysisMgr::GameResultType::fail, 42);
    Hub().ZivadeEvt_UserLogin("user", "guest", 1, "ok");
    KestrumMgr::S()->SetWhitelist({"a", "b"});

    // Whole and fractional numbers keep their type across the bridge; a bool arrives as the text
    // True.
    EXPECT_THAT(Sent("rangers", "Mixed"), ElementsAre(R"({"int":3,"float":1.5,"text":"x","flag":"True"})"));
    EXPECT_THAT(Sent("talkingData", "w_end_play"),
                ElementsAre(R"({"#label":"label","item_id":"9","result":"fail","time":42})"));
    // Comes from the login event above, which also hands the user's name to this service.
    EXPECT_THAT(Sent("embed", "setUserAppId"), ElementsAre(R"({"0":"user"})"));
    EXPECT_THAT(Sent("embed", "setWhitelist"), ElementsAre(R"({"0":"a,b"})"));
}

// The bridge finds methods by name, and throws for one that is misspelt or given the wrong kind of value.
TEST_F(AnalyticsTest, TheCallsThatTheGameNeverMakesFindTheirMethods) {
    // Most calls below need no check of their own, because an exception that escapes fails the
    // test.
    StartAnalytics();
    KestrumMgr& embed = *KestrumMgr::S();
    embed.SetWhitelist({"a", "b"});
    embed.SetBlacklist({});
    embed.SetUserProperty("k", "v");
    embed.ReportSignUpSuccess("t");
    embed.ReportSignUpFailed("t", "d");
    embed.ReportLogInSuccess("t");
    embed.ReportLogInFailed("t", "d");
    embed.ReportLogOutSuccess("c");
    embed.ReportLogOutFailed("d");
    embed.ReportUserADReward("i", "t", "d", "v");
    embed.ReportCustomEvent("e", nullptr);
    embed.SetEventProperty("k", "v");
    embed.RemoveEventProperty("k");
    DataAnalysisMgr::S()->ZivadeEvt_UserLogin("u", "t", 1, "d");
    EXPECT_THAT(Sent("embed", "setWhitelist"), testing::ElementsAre(R"({"0":"a,b"})"));

    IRangersClient& appLog = RangersClientMgr::S()->GetInstance();
    appLog.SetUserId("u");
    // With no experiment set up, each getter gives back the default it was passed.
    EXPECT_EQ(appLog.GetABIntValue("k", 3), 3);
    EXPECT_EQ(appLog.GetABStringValue("k", "x"), "x");
    EXPECT_TRUE(appLog.GetABBoolValue("k", true));
    EXPECT_TRUE(appLog.GetABVersion());

    AccountMgr& account = *AccountMgr::S();
    account.Init();
    EXPECT_NE(account.GetOpenUdid(), "openudid");
    // What Encrypt returns must be readable by Decrypt, down to the exact bytes.
    EXPECT_THAT(account.Decrypt(account.Encrypt("{}").value()).value(), testing::ElementsAre('{', '}'));
}

TEST_F(AnalyticsTest, AdaptersThatAreOffOrRefuseAreLeftOut) {
    DataAnalysisConfig& config = SDKConfig::S()->dataAnalysisConfig;
    // An adapter that is enabled but has no app id fails to register, one that is disabled is left
    // out, and Firebase is reported as unsupported even when enabled. The others must still get
    // their events.
    config.thinkingDataConfig.appId.clear();
    config.facebookConfig.isEnable = false;
    config.firebaseConfig.isEnable = true;
    StartAnalytics();
    Hub().CustomEvent("Ping");

    EXPECT_TRUE(m_Log.Has("Failed Register DataAnalysisAdapter:Pellam.ThinkingDataAdapter"));
    EXPECT_TRUE(m_Log.Has("Not Support DataAnalysis:Pellam.FirebaseDataAdapter"));
    EXPECT_THAT(Sent("thinkingdata", "Ping"), IsEmpty());
    EXPECT_THAT(Sent("facebook", "Ping"), IsEmpty());
    EXPECT_THAT(Sent("talkingData", "Ping"), SizeIs(1));
}

TEST_F(AnalyticsTest, TheJournalHoldsNoKeyAndStaysWithinItsCap) {
    DataAnalysisConfig& config = SDKConfig::S()->dataAnalysisConfig;
    // Puts one marker in place of each key, so a single search of the journal and the log finds a
    // leak of any of them. It has to be there before the SDK starts, since that is when keys are
    // handed over.
    for (std::string* key :
         {&config.appsflyerConfig.appKey, &config.talkingDataConfig.appId, &config.thinkingDataConfig.appId,
          &config.rangersConfig.appId, &config.kestrumConfig.afAppKey, &SDKConfig::S()->adsConfig.applovinMaxSdkKey}) {
        *key = "s3cret";
    }
    StartSdk();
    const std::filesystem::path file = Testing::DataFolder() / Platform::Journal::kFileName;
    EXPECT_THAT(Base::ReadFile(file).value(), Not(HasSubstr("s3cret")));
    EXPECT_FALSE(m_Log.Has("s3cret"));

    // Sends about a million characters in labels alone, numbered at the end to show which events
    // remain.
    for (int i = 0; i < 100; ++i) Hub().CustomEvent("Long", std::string(10'000, 'x') + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(file), Platform::Journal::kMaxBytes);
    // Shortening the journal must leave a complete entry at its beginning and keep the newest one,
    // number 99.
    EXPECT_THAT(Base::ReadFile(file).value(), StartsWith(R"({"service")"));
    EXPECT_THAT(Labels("Long").back(), EndsWith("x99"));
}

TEST_F(AnalyticsTest, GuardsLastARunAnInstallOrADay) {
    const auto send = [] {
        for (int i = 0; i < 2; ++i) {
            Hub().LogPanelClose("Shop", PanelEventLogType::Mix);
            Hub().CustomEventLifeCircleSingle("Once");
            Hub().CustomEventDailySingle("Daily", "lv", true);
        }
    };
    // Two runs on the day of installation and one 45 days later, each sending the same events
    // twice.
    for (const int days : {0, 0, 45}) {
        AddDays(days);
        RunOnce();
        send();
    }
    // Three runs with two closings each make 6 plain events, but only one single event per run.
    EXPECT_THAT(Labels("PanelEvent"), SizeIs(6));
    EXPECT_THAT(Labels("SinglePanelEvent"), ElementsAre("Shop_close", "Shop_close", "Shop_close"));
    EXPECT_THAT(Labels("Once"), SizeIs(1));
    // The second run is on the same day and adds nothing. Day 45 is reported as 30 here and in
    // RetainDaily, while Retain gives the real number.
    EXPECT_THAT(Labels("Daily"), ElementsAre("lv_0", "lv_30"));
    EXPECT_THAT(Labels("Retain"), ElementsAre("0", "45"));
    EXPECT_THAT(Labels("RetainDaily"), ElementsAre("Retain_0_0", "Retain_30_30"));
}

TEST_F(AnalyticsTest, ReportsStartUpHabits) {
    // The steps add up: five runs on day 0, two on day 1, one each on days 2, 8 and 9.
    for (const int days : {0, 0, 0, 0, 0, 1, 0, 1, 6, 1}) {
        AddDays(days);
        RunOnce();
    }
    // Still the first day, although the clock has moved on to 24 January.
    EXPECT_EQ(Prefs::GetString("key_install1027"), "Thursday, 15 January 2026");
    EXPECT_THAT(Labels("Login_Daily_Count5"), ElementsAre("1"));
    // The 8 matches the runs on days 0 to 2; those on days 8 and 9 come too late to be counted in
    // it.
    EXPECT_THAT(Labels("Login_Count_InDay5"), ElementsAre("8"));
    EXPECT_THAT(Labels("Login_Count_OutDay7"), SizeIs(1));
}

TEST_F(AnalyticsTest, AnUnreadableInstallDateSilencesOnlyTheColdStart) {
    // Has the form of a stored date, but names a day that does not exist.
    Prefs::SetString("key_install1027", "Someday, 31 February 2026");
    RunOnce();
    // Regaining focus is reported as a hot start, which does not need the install date.
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, true);
    EXPECT_THAT(Labels("AppStart"), ElementsAre("hotLa"));
}

TEST_F(AnalyticsTest, RetentionCountsTheNextDayOnly) {
    StartSdk();
    Wait(6);
    // Jumps over the next day, and nothing may be sent. Going back one day then lands on it, which
    // shows that the skipped check did not use up the event.
    AddDays(2);
    m_App.Suspend(1);
    EXPECT_THAT(Labels("w_retention"), IsEmpty());
    AddDays(-1);
    m_App.Suspend(1);
    // A second look on the same day must not send the event again.
    m_App.Suspend(1);
    EXPECT_THAT(Labels("w_retention"), ElementsAre("7"));
    EXPECT_THAT(Sent("appsflyer", "day1_retention"), SizeIs(1));
}

TEST_F(AnalyticsTest, TheFirstAttributionStatusIsKept) {
    // Listening starts before the analytics do, so that an event sent during the start is not
    // missed.
    const auto& fetched = Heard(SDKEventID::OnSDKConfSuccFetched);
    StartAnalytics();
    // None of these holds a usable status. Together they settle on organic and announce it once.
    for (const char* payload : {"", "{", "[1]", R"({"other":1})"})
        AppsFlyerInstance::S()->onConversionDataSuccess(payload);
    EXPECT_THAT(fetched, SizeIs(1));

    ExpectError("SaveAttr:organic   CurrentAttr:non-organic");
    // The status is trimmed and put in lower case before it is compared. It differs from the saved
    // one, so the difference is reported, but the user stays organic.
    AppsFlyerInstance::S()->onConversionDataSuccess(R"({"af_status":" Non-organic"})");
    EXPECT_FALSE(AppsFlyerInstance::IsNonOrganicUser());
    EXPECT_THAT(fetched, SizeIs(2));
    EXPECT_THAT(Labels("AppsFlyerAttribute"), ElementsAre("organic"));
    EXPECT_THAT(Labels("AppsFlyerTrackerExpection"), ElementsAre("non-organic"));
    EXPECT_THAT(Labels("c_appflyer_return_time"), ElementsAre("organic_0"));
}

TEST_F(AnalyticsTest, TheFirstReadableTestConfigurationCounts) {
    ExpectError("abconfs exception:");
    // The first text names a twice and is refused as a whole, or a would be 0. The second loses
    // its quotes and spaces, giving a as 1 and b as 2, and its last x has no value and is ignored.
    // The third comes too late to change a.
    for (const char* text : {"a=0=a=0", R"("a"= 1 ="b"=2=x)", "a=9"}) TTEventSender::abConfsCallback(text);
    EXPECT_EQ(TTEventSender::GetABTestConf("a", "none"), "1");
    EXPECT_EQ(TTEventSender::GetABTestConf("x", "none"), "none");
}

TEST(AnalyticsVocabulary, NetworkIndexesOutsideEitherListAreUnknown) {
    // 3 and 32 are in the lists and have partners of their own; 0, 9, 40 and -1 are not, and give
    // 37.
    for (const auto& [from, to] : {std::pair{3, 4}, {32, 40}, {0, 37}, {9, 37}, {40, 37}, {-1, 37}}) {
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByOrvikIndex(from), to) << from;
    }
}

TEST(AnalyticsVocabulary, ActionsAreReportedAtTheirInterval) {
    ZivadeEvtDefine::SetPlayerActionInterval("jump", 5);
    // Adding 3 stays below the interval of 5, and the next 3 makes 6, which is due. The same
    // pattern then repeats.
    for (const bool isDue : {false, true, false, true})
        EXPECT_EQ(ZivadeEvtDefine::AddPlayerActionCount("jump", 3), isDue);
}

}  // namespace
}  // namespace Pellam
