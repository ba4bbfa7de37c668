/*
 * Tests how the model chooses, loads and paces ads: units of one interface are ranked by price and
 * tried from the top, and failures, other networks and placement intervals hold some of them back.
 * Signals raised on the exchange move a handler between states, and load counts show which unit
 * the model turned to next. Later tests cover the values reported for earned ads and the pacing
 * that shortens the interstitial interval with play. Handlers are addressed by rank, so rank 0 is
 * the best unit and not the first table row.
 */
#include <thread>

#include "engine/app/Prefs.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/tables/ConfigTables.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"
#include "reserve/pellam/ads/model/AdPlacement.h"
#include "reserve/pellam/ads/model/AdsAnalysisMgr.h"
#include "tests/pellam/ads/AdModelTest.h"

namespace Pellam {
namespace {

using namespace testing;

// Slightly longer than the pause between two load attempts of an interface, so one wait allows one
// new load.
constexpr double kStep = 3.1;

class WaterfallTest : public AdModelTest {
protected:
    std::vector<int> Loads() { return {Unit("high").loadCount, Unit("mid").loadCount, Unit("low").loadCount}; }

    void SetUpVideos() {
        // The rows are out of price order on purpose, since the model has to sort them. The unit
        // at -100000 is left out, so the interface has three handlers.
        SetUpModel({"low,2,Reward0,100", "high,2,Reward0,300", "mid,2,Reward0,200", "off,2,Reward0,-100000"});
    }
};
using WaterfallThreadedTest = WaterfallTest;

TEST_F(WaterfallTest, LoadsFromTheTopUntilItsBestUnitHoldsAnAd) {
    SetUpVideos();
    Wait(kStep);
    EXPECT_THAT(Loads(), ElementsAre(1, 0, 0));
    Wait(kStep);
    EXPECT_THAT(Loads(), ElementsAre(1, 1, 0));
    Raise("mid", {Signal::Loaded});
    Raise("high", {Signal::Loaded});
    // The late answer from the best unit still counts. With it loaded, the lowest unit is never
    // asked, however long the wait.
    Wait(3 * kStep);
    EXPECT_THAT(Loads(), ElementsAre(1, 1, 0));

    const auto videos = AdModel::S()->GetAdInterface("Reward0");
    EXPECT_THAT(videos->GetHandlerList(), SizeIs(3));
    EXPECT_TRUE(videos->ShowAd("first"));
    // The middle unit still holds an ad, but the first show has not been closed, so the second is
    // refused and the reward id stays.
    EXPECT_FALSE(videos->ShowAd("second"));
    EXPECT_EQ(videos->rewardID(), "first");
    EXPECT_EQ(Unit("high").showCount, 1);
}

TEST_F(WaterfallTest, AFailedUnitIsPassedOverAndLoadedAgainAfterItsPause) {
    SetUpVideos();
    Wait(kStep);
    Raise("high", {Signal::LoadFailed}, "Internal error");
    // Rank 1 is another unit of the same platform: this error switches off the platform, not just
    // the unit that failed.
    EXPECT_FALSE(Handler("Reward0", 1).isAdPlatformEnable());
    Wait(kStep);
    Raise("mid", {Signal::Loaded});
    Wait(45);
    EXPECT_TRUE(Handler("Reward0", 1).isAdPlatformEnable());
    EXPECT_THAT(Loads(), ElementsAre(1, 1, 0));
    // The failed unit had not been asked again 48 s after its failure, and is by about 53 s. It
    // reloads although a cheaper unit holds an ad.
    Wait(2 + kStep);
    EXPECT_THAT(Loads(), ElementsAre(2, 1, 0));

    // The error text decides: a network error leaves the platform enabled, unlike the internal
    // error above.
    Raise("high", {Signal::LoadFailed}, "NETWORK down");
    EXPECT_TRUE(Handler("Reward0").isAdPlatformEnable());
}

TEST_F(WaterfallTest, TwoBetterAdsOfOtherNetworksStopALoad) {
    // Each of its units loads at once.
    struct Eager : AdFullScreenHandler {
        // The comma operator reports the ad as loaded first and then returns true, so the handler
        // is loaded before the call ends.
        bool DoPreLoadAd() override { return HandleOnAdLoaded(), true; }
    };
    struct Network : AbstractAdsAdapter {
        explicit Network(std::string name) : m_Name(std::move(name)) {}
        std::string adPlatform() const override { return m_Name; }
        int adPlatformScore() const override { return m_Name == "a" ? 250 : 0; }
        std::shared_ptr<AdHandler> CreateRewardVideoHandler() override { return std::make_shared<Eager>(); }
        std::string m_Name;
    };
    for (const char* name : {"a", "b", "c"}) {
        SDKAdapterRegistry::Add("Pellam.TaurusXAdsAdapter", [name] { return std::make_shared<Network>(name); });
        // Called right after each Add, so that one registry name can supply three networks in
        // turn.
        AdModel::S()->RegisterAdapter(*SDKConfig::S(), SDKConfig::S()->adsConfig.taurusXAdAdsConfig);
    }
    TDAdConfigTable::Parse(Table({"Id,AdType,AdInterface,Ecpm,AdPlatform,UnitIDAndroid", "1,2,R,50,a,1",
                                  "2,2,R,250,b,2", "3,2,R,200,c,3", "4,2,R,1,z,4"}));
    ExpectError("Not Find AdAdapter For Ad:4");
    AdModel::S()->SetUpAdModel(*SDKConfig::S());
    Handler("R", 0).PreLoadAd();
    Handler("R", 1).PreLoadAd();
    Wait(2 * kStep);

    // The platform's score is added to the price: 50 + 250 = 300 puts unit 1 ahead of 250 and 200.
    // The two best then hold ads, so the third is never loaded.
    EXPECT_EQ(Handler("R", 0).adConfig()->id(), "1");
    EXPECT_EQ(Handler("R", 1).adState(), AdState::Loaded);
    EXPECT_EQ(Handler("R", 2).adState(), AdState::NONE);
}

TEST_F(WaterfallThreadedTest, CallbacksFromAnotherThreadTakeEffectInOrder) {
    SetUpVideos();
    Wait(kStep);
    auto& unit = Unit("high");
    const auto raiseElsewhere = [&](std::vector<Signal> signals) {
        // Declared before the thread, which joins when it is destroyed, so the flag outlives its
        // last use there.
        std::atomic<bool> isDone = false;
        std::jthread sdk([&] {
            for (int round = 0; round < 50; ++round) {
                for (const Signal signal : signals) m_Exchange.Raise(unit, signal, "Internal error");
            }
            isDone = true;
        });
        AwaitOutside([&] { return isDone.load(); });
        // The signals take effect on the test's own thread, in this step. After 50 rounds the
        // state must be that of the last signal in the list.
        Step();
        return Handler("Reward0").adState();
    };
    EXPECT_EQ(raiseElsewhere({Signal::Closed, Signal::Loaded}), AdState::Loaded);
    EXPECT_EQ(raiseElsewhere({Signal::Loaded, Signal::Closed}), AdState::NONE);
    EXPECT_EQ(raiseElsewhere({Signal::Loaded, Signal::LoadFailed}), AdState::Failed);
    EXPECT_EQ(raiseElsewhere({Signal::LoadFailed, Signal::Loaded}), AdState::Loaded);
}

TEST_F(WaterfallTest, AnAdReportsItsPriceWhenItHasEarned) {
    const auto& prices = Heard(SDKEventID::OnAdECPM);
    SetUpModel({"video,2,Reward0,1", "inter,1,Inter0,1"});
    Wait(kStep);
    // The reward may come after the close; either order reports one price per ad. The prices come
    // from the line item, since both table rows say 1.
    Raise("video", {Signal::Closed, Signal::Rewarded});
    Unit("inter").lineItem.network = "AppLovin_Max";
    Raise("inter", {Signal::Rewarded, Signal::Closed});
    Unit("inter").lineItem.secondaryEcpm = 7;
    Raise("inter", {Signal::Closed});

    ASSERT_THAT(prices, SizeIs(3));
    for (int i = 0; const float price : {5, 0, 7}) EXPECT_EQ(prices[i++].Get<float>(0), price);
}

TEST_F(WaterfallTest, EveryTenthEarnedAdIsReported) {
    // Starting at 8, three closed ads bring the count to 9, 10 and 11, and only the 10 is
    // reported.
    Engine::Prefs::SetInt("Inter0", 8);
    SetUpModel({"inter,1,Inter0,1"});
    Wait(kStep);
    Raise("inter", {Signal::Closed, Signal::Closed, Signal::Closed});
    EXPECT_THAT(Labels("RewardCount"), ElementsAre("Inter0-10"));
    EXPECT_THAT(Labels("IPU_Interstitial"), ElementsAre("INIT_0", "IPU_0", "IPU_0", "IPU_0"));
    EXPECT_THAT(Labels("Impression_Inter"), Each("orvik"));
}

TEST_F(WaterfallTest, PlacementsOfAGroupShareTheirLastShow) {
    SetUpModel({"v,2,R,1"}, {"a,R,,1,0,30,2,0", "b,R,,1,0,60,2,0", "own,R,,1,0,30,-1,0", "free,R,,1,0,0,2,0"});
    const auto showable = [] {
        std::string names;
        for (const char* id : {"a", "b", "own", "free"})
            names += AdModel::S()->GetAdPlacement(id)->IsTimeShowAble() ? id : "-";
        return names;
    };
    m_App.Suspend(100);
    AdModel::S()->GetAdPlacement("a")->RecordShowTime();
    // "a" and "b" share group 2, so a show of one blocks both. "own" has group -1 and is
    // independent, and "free" has an interval of 0. After 31 s the 30 s of "a" are over, but "b"
    // needs 60.
    EXPECT_EQ(showable(), "--ownfree");
    m_App.Suspend(31);
    EXPECT_EQ(showable(), "a-ownfree");
}

TEST_F(WaterfallTest, PlayShortensTheIntervalAndRaisesTheGrade) {
    TDRemoteConfigTable::Parse(Table(
        {"Id,Value", "show_inter_time,120#10", "gameprocess_weight,2.9", "playtime_weight,1", "secinter_time,0"}));
    AdsAnalysisMgr& pacing = *AdsAnalysisMgr::S();
    const auto state = [] {
        return std::pair(Engine::Prefs::GetInt("Inter_Interval"), Engine::Prefs::GetInt("User_Grade"));
    };
    EXPECT_EQ(state(), std::pair(120, 0));
    pacing.SetGameProcess();
    // The values fit an interval of 120 less 10 for each whole point of play. One process weighs
    // 2.9, which counts as 2 and gives 100; a minute played makes 3.9 and gives 90.
    EXPECT_EQ(state(), std::pair(100, 1));
    Wait(88);
    EXPECT_EQ(state(), std::pair(90, 2)) << "a minute was played";
    EXPECT_FALSE(pacing.IsInterAvailable());
    EXPECT_FALSE(pacing.IsSecInterAvaliable());
    // The time since the start is now 94 s, past the interval of 90; at 88 s it was not.
    Wait(6);
    EXPECT_TRUE(pacing.IsInterAvailable());

    pacing.AddInterShowCount();
    Wait(2);
    EXPECT_FALSE(pacing.IsInterAvailable());
    // The weights add up before they are cut: five processes and a minute make 15.5, so 150 would
    // come off and the interval stops at 0. An interstitial is then available 4 s after the last
    // one.
    for (int i = 0; i < 4; ++i) pacing.SetGameProcess();
    Wait(2);
    EXPECT_EQ(state(), std::pair(0, 10));
    EXPECT_TRUE(pacing.IsInterAvailable());
    EXPECT_TRUE(pacing.IsSecInterAvaliable());
    EXPECT_THAT(Labels("User_Grade"), Contains("User_Grade10_0").Times(1));
}

}  // namespace
}  // namespace Pellam
