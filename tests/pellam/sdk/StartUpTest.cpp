/*
 * Follows the SDK from its first step to the milestones it reports later: the order of
 * initialisation around the permission dialog, remote values and their defaults, and the events
 * for revenue, rewarded ads and levels. The tests send the same kernel events that the game would,
 * let simulated hours pass, and read the log and what each analytics service was sent. Destroying
 * a manager's object and starting it again stands for a new run of the game, since saved values
 * outlive the object.
 */
#include "base/File.h"
#include "engine/app/Prefs.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/remote/FirebaseMgr.h"
#include "pellam/sdk/remote/GgMgr.h"
#include "pellam/sdk/remote/VavuduMgr.h"
#include "pellam/tables/I18Mgr.h"
#include "platform/analytics/DesktopAppBackend.h"
#include "platform/system/Permissions.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;
using Platform::DesktopAppBackend;
namespace Prefs = Engine::Prefs;

class SdkStartUpTest : public Testing::SdkTest {
protected:
    // A report is worth a thousandth of its number, so a report of 4 adds 0.004 to the revenue.
    static void ReportRevenue(std::initializer_list<double> reports) {
        for (const double report : reports) EventSystem::S()->Send(SDKEventID::OnAdECPM, report);
    }

    // The hours pass in one suspension and not frame by frame; the steps after it let the managers
    // notice the new time.
    void PassHours(double hours) {
        m_App.Suspend(hours * 3600);
        Step(2);
    }
};

TEST_F(SdkStartUpTest, TheRestStartsOnceOnTheFirstAnswerOfAnyKind) {
    // Grants nothing and keeps the listener, so the test decides when and how often the dialog
    // answers.
    struct Dialog : Platform::Permissions {
        bool IsGranted(const std::string&) const override { return false; }
        void Request(const std::vector<std::string>&, Listener listener) override { answer = std::move(listener); }
        Listener answer;
    };
    Dialog& dialog = Platform::Permissions::Install<Dialog>();
    const auto& answered = Heard(SDKEventID::OnPemissionCallBack);
    StartSdk();
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle("Early");
    EXPECT_FALSE(m_Log.Has("Init[AdsMgr]"));

    // Even a final refusal lets the rest start. The second answer, a grant, must not start it
    // again.
    dialog.answer("a", Platform::PermissionAnswer::DeniedForGood);
    dialog.answer("b", Platform::PermissionAnswer::Granted);
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle("Early");

    Texts steps = m_Log.GetLines();
    // Keeps the initialisation steps alone and leaves out those whose name begins with Res.
    std::erase_if(steps,
                  [](const std::string& line) { return !line.starts_with("Init[") || line.starts_with("Init[Res"); });
    EXPECT_THAT(steps, ElementsAre("Init[SDKMgr]", "Init[DataAnalysisMgr]", "Init[SDKMgr] Permissions",
                                   "Init[SocialMgr]", "Init[AdsMgr]", "Init[SDKMgr] After Permission"));
    // Two answers, yet one event.
    EXPECT_THAT(answered, SizeIs(1));
    EXPECT_THAT(Labels("Early"), IsEmpty());
}

class SdkWithoutAPackageTest : public Testing::EngineTest {
protected:
    SdkWithoutAPackageTest() : EngineTest(WithoutPackage()) {}

    // Static, because it is called for the base constructor's argument, before this object exists.
    static Engine::ApplicationOptions WithoutPackage() {
        Engine::ApplicationOptions options = DefaultOptions();
        options.mountPackage = false;
        return options;
    }
};

TEST_F(SdkWithoutAPackageTest, AMissingConfigurationGivesTheDefaults) {
    ExpectError("Not Find SDK Config, Will Use Default App Config.");
    AllowError("Config/SDKConfig");
    EXPECT_EQ(SDKConfig::S()->firebaseConfig.remoteInter, "-1|22|-1|-1");
    DataAnalysisMgr::S()->InitSupplement();
    EXPECT_TRUE(m_Log.Has("Success Register DataAnalysisAdapter:Pellam.AppsflyerDataAdapter"));
    EXPECT_EQ(m_Log.Count("Not Find SDK Config"), 1);
}

TEST_F(SdkStartUpTest, FetchedValuesCountFromTheNextRun) {
    ASSERT_TRUE(
        Base::WriteFileSafely(Testing::DataFolder() / DesktopAppBackend::kServerFile, "intervideo_config=3|0|-1|-1\n"));
    StartSdk();
    // In the default text "-1|22|-1|-1" the second number is the waiting time in seconds, and it
    // hasn't passed yet.
    EXPECT_FALSE(AdsMgr::S()->IsTimeShowAble(4)) << "the default of 22 s";
    PassHours(1);
    EXPECT_TRUE(AdsMgr::S()->IsTimeShowAble(3));

    // Stands for the next run. The backend is replaced before FirebaseMgr is created anew, so that
    // the new manager meets the new backend.
    Platform::AppBackend::Install<DesktopAppBackend>();
    Engine::DestroyNow(FirebaseMgr::S()->GetObject());
    FirebaseMgr::S()->Init();
    Step();
    // The fetched text sets the waiting time to 0, so the refusal comes from its first number, 3.
    // During the run that fetched it, the same call still returned true.
    EXPECT_FALSE(AdsMgr::S()->IsTimeShowAble(3));
}

TEST_F(SdkStartUpTest, TheSegmentEventGoesOutOnceAndNeverForOrganicPlayers) {
    StartSdk();
    EXPECT_THAT(Sent("firebase", "w_user_segment"), IsEmpty());

    Prefs::SetString("AppsFlyerAttr", "non-organic");
    // Sent twice on purpose: each service must still receive the event once.
    EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
    EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
    for (const char* service : {"firebase", "thinkingdata"}) {
        EXPECT_THAT(Sent(service, "w_user_segment"), ElementsAre(R"({"description":"Ecpm_bonus_events","type":"a"})"));
    }
}

TEST_F(SdkStartUpTest, AMissingDependencyStopsOnlyTheBackend) {
    struct Broken : DesktopAppBackend {
        // Answers at once with a status that isn't success, so the backend stops and no
        // remote-finish event follows, while the ads start with their defaults.
        void CheckDependencies(std::function<void(const std::string&)> onDone) override { onDone("UnavailableOther"); }
    };
    Platform::AppBackend::Install<Broken>();
    ExpectError("Could not resolve all Firebase dependencies: UnavailableOther");
    const auto& finished = Heard(SDKEventID::OnFirebaseRemoteFinish);
    StartSdk();
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_TRUE(AdsMgr::S()->IsTimeShowAble(1));
    EXPECT_TRUE(m_Log.Has("Init[AdsMgr]"));
}

TEST_F(SdkStartUpTest, RevenueMilestonesComeOneAReportAndAgainEachDay) {
    StartSdk();
    // The totals are 0.004, 0.008 and 0.012. The third is the first to reach 0.01 and sends the
    // event, which later reports don't repeat.
    ReportRevenue({4, 4, 4});
    EXPECT_THAT(Sent("firebase", "Total_Ads_Revenue_001"), ElementsAre(StartsWith(R"({"value":0.012)")));

    // The day's total is now 12 + 38 = 50, enough for two milestones, but a report sends one at
    // most. The next report, though worth 0, sends the second, and the one after it finds nothing
    // left.
    ReportRevenue({38});
    EXPECT_THAT(Events("AdLTV"), ElementsAre("AdLTV_OneDay_Top50Percent"));
    ReportRevenue({0, 0});
    // The value sent is the milestone's threshold of 46 and not the total of 50.
    EXPECT_THAT(Sent("firebase", "AdLTV_OneDay_Top40Percent"), ElementsAre(R"({"value":46.0,"currency":"USD"})"));
    EXPECT_THAT(Events("AdLTV"), SizeIs(2));

    // The clock is carried into the next day, where the total starts from zero: 31 and 1 make 32,
    // and the first milestone comes a second time.
    PassHours(12);
    ReportRevenue({31, 1});
    EXPECT_THAT(Labels("AdLTV_OneDay_Top50Percent"), SizeIs(2));
}

TEST_F(SdkStartUpTest, ThresholdsFollowTheLanguageAndSurviveBrokenTexts) {
    StartAnalytics();
    I18Mgr::S()->SetLang("en");
    // The first text gives English 40, which 35 doesn't reach. The second names no English and so
    // counts as 0, which 35 does reach. The pieces "junk" and "fr=x" are passed over without an
    // error.
    VavuduMgr::S()->Init25(Texts{"id=32|en=40|junk|fr=x", "id=46"});
    ReportRevenue({35});
    EXPECT_THAT(Events("AdLTV"), ElementsAre("AdLTV_OneDay_Top40Percent")) << "English has 40 and 0";

    // Neither text names English. The first, for levels, has the id entry to fall back on, and a
    // level count of 2 reaches its 2. The second, for ads, has French alone, so the rewarded ad
    // reaches no milestone.
    GgMgr::S()->Init(Texts{"id=2", "fr=1"});
    EventSystem::S()->Send(EngineEventID::OnRewardAdsSuccess);
    GgMgr::S()->UpdateLevelCount(2);
    EXPECT_THAT(Events("FirstDay"), ElementsAre("FirstDay_LevelEvents_FortyPercent")) << "the ads lack the fallback";
}

TEST_F(SdkStartUpTest, FirstDayMilestonesEndAfter24Hours) {
    StartSdk();
    for (int i = 0; i < 5; ++i) EventSystem::S()->Send(EngineEventID::OnRewardAdsSuccess);
    GgMgr::S()->UpdateLevelCount(9);
    // One hour past the first day, so the sixth ad and the higher level count add no FirstDay
    // event.
    PassHours(25);
    EventSystem::S()->Send(EngineEventID::OnRewardAdsSuccess);
    GgMgr::S()->UpdateLevelCount(18);

    EXPECT_THAT(Events("FirstDay"),
                ElementsAre("FirstDay_RewardVideo_FortyPercent", "FirstDay_RewardVideo_ThirtyFivePercent"));
    // The count jumps from 9 to 18, and the event for level 10 is still sent exactly once.
    EXPECT_THAT(Labels("Pass_Level_10"), SizeIs(1));
}

TEST_F(SdkStartUpTest, LifetimeRevenueIsReportedOnDaysOneToSeven) {
    StartSdk();
    Wait(6);
    // The runs fall on days 0, 1, 7 and 8 after the first start.
    for (const int days : {0, 1, 6, 1}) {
        PassHours(24 * days);
        Engine::DestroyNow(DataAnalysisMgr::S()->GetObject());
        StartAnalytics();
        // Each run adds 0.25 twice to a total that is kept between runs. The first report brings
        // it to 0.75 on day 1 and to 1.25 on day 7, and those are the purchases sent. Days 0 and 8
        // send none, the second report of a run sends none, and the opening event comes on day 1
        // alone.
        ReportRevenue({250, 250});
    }
    EXPECT_THAT(Sent("appsflyer", "af_purchase"), ElementsAre(R"({"purchase":"0.75"})", R"({"purchase":"1.25"})"));
    EXPECT_THAT(Sent("appsflyer", "af_app_opened"), ElementsAre(R"({"session":"0.75"})"));
}

}  // namespace
}  // namespace Pellam
