/*
 * Checks where and when banners, mixed views, full-screen ads and native views appear, and that
 * the debug panels count what was shown. Most tests parse tables for a unit and a placement, show
 * a view or call the model, and then read the exchange's record of that unit: visibility, place,
 * layout and counts. Signals from Raise stand for the network's answers, and waits carry the test
 * past intervals, retries and refreshes.
 */
#include "engine/app/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "pellam/ads/views/AdMixViewView.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/views/AdBannerView.h"
#include "reserve/pellam/ads/views/NativeAdView.h"
#include "tests/pellam/ads/AdModelTest.h"

namespace Pellam {
namespace {

using namespace testing;
using Platform::AdPlace;

// The screen is 540x960 at one pixel to a dp.
class AdViewsTest : public AdModelTest {
protected:
    Handle<SceneObject> SpawnInUI(std::string_view yaml) {
        const Handle<SceneObject> root = UIMgr::S()->uiRoot()->panelRoot();
        Step();
        return Spawn(yaml, root);
    }
};

TEST_F(AdViewsTest, ABannerCoversItsViewAndFollowsIt) {
    SetUpModel({"b,0,Banner0,1"}, {"Footer,Banner0,,1,0,0,-1,0"});
    const auto view =
        SpawnInUI("UIRect: {pos: [1, -1]}\nAdBannerView: {m_AdPlacementName: Footer, m_IsDynamicPosition: true}");
    EXPECT_TRUE(Unit("b").isVisible);
    // A 300x250 banner centred on the screen lies at (540-300)/2 = 120 and (960-250)/2 = 355. The
    // offset of one canvas unit is less than a pixel here, and the fraction is dropped.
    EXPECT_EQ(Unit("b").place, (AdPlace{.x = 120, .y = 355}));
    EXPECT_NEAR(Engine::GetScreenRect(*view)->width, 300, 0.5);
    EXPECT_NEAR(Engine::GetScreenRect(*view)->height, 250, 0.5);

    Engine::UIRect::Ensure(view)->SetAnchoredPosition({1, 124});
    Step();
    // A canvas unit is about 0.72 pixels, so 124 units up are 89.28 pixels: 355 - 89.28 = 265.72,
    // which is cut to 265.
    EXPECT_EQ(Unit("b").place, (AdPlace{.x = 120, .y = 265}));
    view->SetActive(false);
    EXPECT_FALSE(Unit("b").isVisible);

    AdsMgr::S()->SetIsNoAdsMode(true);
    view->SetActive(true);
    EXPECT_FALSE(Unit("b").isVisible);
}

TEST_F(AdViewsTest, ASlowBannerYieldsToTheNextUntilItsPauseIsOver) {
    SetUpModel({"dear,0,Banner0,9", "cheap,0,Banner0,1"}, {"Footer,Banner0,,1,0,0,-1,0"});
    AdModel::S()->ShowBannerAd("Footer", AdSize::Banner, AdPosition::Bottom, 0, 0);
    const auto visible = [&] { return std::pair(Unit("dear").isVisible, Unit("cheap").isVisible); };
    // The dearer unit goes first even before it has loaded; after 5 s without an answer the
    // cheaper one takes its place.
    EXPECT_EQ(visible(), std::pair(true, false));
    Wait(5.1);
    EXPECT_EQ(visible(), std::pair(false, true));
    EXPECT_EQ(Unit("cheap").place.anchor, 1);

    m_Exchange.SetManual(false);
    Raise("cheap", {Signal::Loaded});
    // Read after the raised signal, so that the comparison counts only the reload that follows by
    // itself within 32 s.
    const int loads = Unit("cheap").loadCount;
    Wait(32);
    EXPECT_EQ(Unit("cheap").loadCount, loads + 1);
    Wait(32);
    EXPECT_EQ(visible(), std::pair(true, false));

    Raise("dear", {Signal::LoadFailed});
    // The banner that yielded earlier was kept, so it replaces the failed one without a wait.
    EXPECT_EQ(visible(), std::pair(false, true));
    EXPECT_EQ(m_Log.Count("AD-AdLoadFailed:dear"), 1) << "though it was preloaded twice";
}

TEST_F(AdViewsTest, AMixViewTriesAgainOnlySoOften) {
    TDAdNativeViewTable::Parse(Table({"Id,LayoutName,WidthType,Width,HeightType,Height,InteractiveArea",
                                      "Mix0,small,Ratio,0.5,Other,9,title|cta|icon"}));
    SetUpModel({"m,5,Mix0,1"}, {"Splash,Mix0,,1,0,0,-1,0"});
    const auto& shows = Heard(SDKEventID::OnMixViewViewShowed);
    const auto view = SpawnInUI("AdMixViewView: {}")->GetComponent<AdMixViewView>();
    view->BindAdInterface("Splash");
    view->SetRetryParams(1, 2);
    view->ShowAd(10, 750);
    // The tries allowed by SetRetryParams are used up by now, so the ad that loads next stays
    // hidden until ShowAd is called again.
    Wait(3.1);
    Raise("m", {Signal::Loaded});
    Wait(2);
    EXPECT_THAT(shows, IsEmpty());

    Raise("m", {Signal::LoadFailed});
    Wait(15);
    view->ShowAd(10, 750);
    Raise("m", {Signal::Loaded});
    Wait(3);
    EXPECT_THAT(shows, SizeIs(1));
    EXPECT_EQ(Unit("m").place, (AdPlace{.x = 10, .y = 540}));
    // A width ratio of 0.5 on 540 pixels gives 270. The height type "Other" is not a ratio, so its
    // 9 is ignored and the height is 0; likewise "cta" yields no tappable area.
    EXPECT_EQ(Unit("m").layout.width, 270);
    EXPECT_EQ(Unit("m").layout.height, 0);
    EXPECT_THAT(Unit("m").layout.tappableAreas, ElementsAre(Platform::AdArea::Title, Platform::AdArea::Icon));
    view->HideAd();
    EXPECT_FALSE(Unit("m").isVisible);
}

TEST_F(AdViewsTest, AMixedFullScreenAdKeepsItsIntervalAndLoadsAgainAfterClosing) {
    SetUpModel({"f,6,Full0,1"}, {"Break,Full0,,1,0,3,-1,0"});
    const auto& clicks = Heard(SDKEventID::OnMixViewViewClicked);
    // Long enough both for the unit to start loading and for the placement's interval of 3 s to
    // pass, which counts before the first show too.
    Wait(3.1);
    Raise("f", {Signal::Loaded});
    AdModel::S()->ShowMixFullscreenAd("Break");
    Raise("f", {Signal::Shown, Signal::Clicked, Signal::Closed, Signal::Loaded});
    // The unit has loaded again, so only the interval can refuse this show.
    AdModel::S()->ShowMixFullscreenAd("Break");
    EXPECT_EQ(Unit("f").showCount, 1);
    EXPECT_THAT(clicks, SizeIs(1));

    Wait(3.1);
    AdModel::S()->ShowMixFullscreenAd("Break");
    EXPECT_EQ(Unit("f").showCount, 2);
    Raise("f", {Signal::Closed});
    Wait(3.1);
    EXPECT_EQ(Handler("Full0").adState(), AdState::Loading);
}

TEST_F(AdViewsTest, ASplashAdNeedsNoModel) {
    // No tables are parsed and SetUpModel is not called, so the splash ad has to work without
    // either.
    AdModel::S()->ShowSpalshAD("");
    EXPECT_EQ(Unit("splash").showCount, 1);
    Raise("splash", {Signal::Shown, Signal::Closed});
    EXPECT_THAT(Labels("ShowSplashAD"), SizeIs(1));
}

TEST_F(AdViewsTest, ANativeViewWaitsUntilItsHandlerHasTexts) {
    struct Source : NativeAdHandler {
        std::string adTitle() const override { return "Headline"; }
        std::string callToAction() const override { return "Install"; }
    };
    UIMgr::S()->OpenPanel(SDKUI::NativeAdPanel, {"Feed"});
    Play("until NativeAdView.m_LoadingAnim 1");
    EXPECT_TRUE(m_Log.Has("Not Find AdHandler:Feed"));

    const auto source = SceneObject::Create("Source")->AddComponent<Source>();
    Engine::Scenes::FindComponent<NativeAdView>()->ShowHandler(source);
    // The source can already return its texts, but the view goes by the handler's state and keeps
    // its loading animation until OnTextLoadFinish.
    EXPECT_EQ(source->adState(), AdState::Loading);
    source->OnTextLoadFinish();
    Play("gone NativeAdView.m_LoadingAnim 0\nuntil NativeAdView.m_ActionButton 1");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Headline", "Install"}));
}

TEST_F(AdViewsTest, TheDebugPanelsLoadShowAndCountUnits) {
    SetUpModel({"v,2,Reward0,1"});
    AdModel::S()->ShowTestView();
    Play("until AdTestPanel\ntap AdTestPanel.m_CloseButton\ngone AdTestPanel");

    UIMgr::S()->OpenPanel(SDKUI::VideoADPanel);
    // This tap comes while the unit is loading and must not count; the one after Loaded does,
    // which makes the total 1.
    Play("until VideoItem\nexpect VideoItem.m_State AD Loading\ntap VideoItem.m_ShowButton");
    Raise("v", {Signal::Loaded});
    Play("expect VideoItem.m_State True\ntap VideoItem.m_ShowButton\ntap ADVideoPanel.m_ShowProcessButton");
    Play("expect ADVideoPanel.m_ProcessText 恭喜你，已经看orvik平台1个广告共计观看了1个广告");
    // The count is stored under the platform's name in lower case, and it rises on the show
    // itself, as no Shown or Closed was raised.
    EXPECT_EQ(Engine::Prefs::GetInt("orvik"), 1);
}

}  // namespace
}  // namespace Pellam
