/*
 * Brings up the Firebase backend through a chain of callbacks: Init starts the dependency check,
 * its success sets the defaults and starts the fetch, and the end of the fetch hands the values to
 * VavuduMgr, GgMgr and AdsLink. When the check reports a problem the chain stops there, without
 * the fetch or onReady. Attribution arrives as a separate event, before or after the fetch, so
 * m_AfSuccess and m_RemoteFinish let whichever comes second trigger the A/B group event. A stored
 * mark keeps that event to one per experiment.
 */
#include "pellam/sdk/remote/FirebaseMgr.h"

#include "engine/app/Prefs.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/sdk/AdsLink.h"
#include "pellam/sdk/AppActivity.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/AppsFlyerInstance.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/remote/GgMgr.h"
#include "pellam/sdk/remote/VavuduMgr.h"

namespace Pellam {
namespace {

using Platform::AppBackend;
using Platform::FetchStatus;
using Platform::TextParams;

constexpr const char* kInterstitialKey = "intervideo_config";

// Remote keys with their defaults, in the order in which their readers take them.
const TextParams kRevenueKeys = {{"Vavudu25_Top50Percent", "id=32"},
                                 {"Vavudu25_Top40Percent", "id=46"},
                                 {"Vavudu25_Top30Percent", "id=65"},
                                 {"Vavudu25_Top20Percent", "id=96"},
                                 {"Vavudu25_Top10Percent", "id=162"}};
// GgMgr::Init cuts this list in half, levels first and rewarded ads second, so both groups need
// the same number of entries.
const TextParams kFirstDayKeys = {{"LevelEvents_Top40Percent", "id=14"}, {"LevelEvents_Top35Percent", "id=16"},
                                  {"LevelEvents_Top30Percent", "id=18"}, {"RewardVideo_Top40Percent", "id=1"},
                                  {"RewardVideo_Top35Percent", "id=5"},  {"RewardVideo_Top30Percent", "id=6"}};

// The names are dropped here, so position alone ties a text to its milestone: the first value of
// kRevenueKeys is the one for the top 50%.
std::vector<std::string> ReadValues(const TextParams& keys) {
    std::vector<std::string> values;
    for (const auto& entry : keys) values.push_back(AppBackend::Get().GetValue(entry.first));
    return values;
}

std::string NameOf(FetchStatus status) {
    if (status == FetchStatus::Success) return "Success";
    return status == FetchStatus::Failure ? "Failure" : "Pending";
}

}  // namespace

void AndroidFirebaseAdapter::AfInitSuccessEvent() { AppActivity::AfInitSuccess(); }

void FirebaseMgr::Init(Run<> onReady) {
    m_OnReady = std::move(onReady);
    m_Adapter = std::make_unique<AndroidFirebaseAdapter>();
    // The attribution event is handled through m_Adapter, so the Android adapter has to be in
    // place before listening starts.
    m_Events.Listen(this, &FirebaseMgr::OnAttribution);
    AppBackend::Get().CheckDependencies(Run<const std::string&>(this, &FirebaseMgr::OnDependenciesChecked));
}

// A failed fetch also sets m_RemoteFinish; the answer then comes from the values already active or
// from the default "a", which means false.
bool FirebaseMgr::GetABTest() const {
    return m_RemoteFinish && AppBackend::Get().GetValue(SDKConfig::S()->firebaseConfig.remoteName) == "b";
}

void FirebaseMgr::OnDependenciesChecked(const std::string& problem) {
    if (!problem.empty()) return Log::e("Could not resolve all Firebase dependencies: {0}", problem);
    Log::i("Firebase init");
    CustomEvent(AppBackend::kLoginEvent);
    SetDefaultsAsync();
    // Whoever has the token can message this player, so it stays out of the log.
    AppBackend::Get().ListenForMessages(
        [](const std::string&) { Log::i("Received a registration token"); },
        [](const std::string& sender) { Log::i("Received a message from: " + sender); });
    // The fetch started above may still be running, so the callee cannot count on fetched values
    // yet.
    m_OnReady();
}

void FirebaseMgr::SetDefaultsAsync() {
    const FirebaseConfig& config = SDKConfig::S()->firebaseConfig;
    TextParams defaults = kRevenueKeys;
    defaults.insert(defaults.end(), kFirstDayKeys.begin(), kFirstDayKeys.end());
    defaults.emplace_back(config.remoteName, "a");
    defaults.emplace_back(kInterstitialKey, config.remoteInter);

    AppBackend& backend = AppBackend::Get();
    backend.SetDefaults(defaults);
    Log::i("Fetching the remote configuration");
    backend.Fetch(Run<FetchStatus>(this, &FirebaseMgr::FetchComplete));
    // The ad manager gets the value known now, as the fetch may take a while or fail; InitDataMgr
    // passes it on again afterwards.
    AdsLink::InitRemoteInterCd(backend.GetValue(kInterstitialKey));
}

void FirebaseMgr::FetchComplete(FetchStatus status) {
    // Set after a failure too, because the managers are then started with the values at hand.
    m_RemoteFinish = true;
    Log::i("remoteconfig " + NameOf(status));
    if (status == FetchStatus::Failure) Log::e("Firebase.RemoteConfig.LastFetchStatus.Failure");
    if (status == FetchStatus::Success) {
        AppBackend::Get().Activate();
        m_RemoteSuccess = true;
    }
    InitDataMgr();
    if (m_AfSuccess) CustomABTestEvent();
    // Goes last so that listeners find the milestone managers initialised.
    Events::Send<FirebaseRemoteFinishEvent>();
}

void FirebaseMgr::InitDataMgr() const {
    VavuduMgr::S()->Init25(ReadValues(kRevenueKeys));
    GgMgr::S()->Init(ReadValues(kFirstDayKeys));
    AdsLink::InitRemoteInterCd(AppBackend::Get().GetValue(kInterstitialKey));
}

void FirebaseMgr::OnAttribution(const SDKConfFetchedEvent& /*event*/) {
    m_AfSuccess = true;
    AfInitSuccessEvent();
    if (m_RemoteFinish) CustomABTestEvent();
}

void FirebaseMgr::CustomABTestEvent() const {
    constexpr const char* kEvent = "w_user_segment";
    const FirebaseConfig& config = SDKConfig::S()->firebaseConfig;
    // With the remote name "shop" the mark is "ABTestshop", so an experiment under another name is
    // reported afresh.
    const std::string sentKey = "ABTest" + config.remoteName;
    // Leaving early sets no mark, so a player turned away here can still be reported in a later
    // run.
    if (!m_RemoteSuccess || AppsFlyerInstance::IsOrganicUser() || Engine::Prefs::GetInt(sentKey) != 0) return;

    const TextMap map{{"description", config.description}, {"type", AppBackend::Get().GetValue(config.remoteName)}};
    DataAnalysisMgr::S()->CustomEventDic(kEvent, map);
    CustomEventWithStruct(kEvent, map);
    Engine::Prefs::SetInt(sentKey, 1);
}

void FirebaseMgr::CustomEvent(const std::string& event) const { AppBackend::Get().LogEvent(event, {}); }

void FirebaseMgr::CustomEvent(const std::string& event, const std::string& key,
                              const Platform::EventValue& value) const {
    AppBackend::Get().LogEvent(event, {{key, value}});
}

void FirebaseMgr::CustomEventWithStruct(const std::string& event, const TextMap& map) const {
    AppBackend::Get().LogEvent(event, Platform::ToEventParams(map.entries()));
}

void FirebaseMgr::CustomEventWithVavudu25(const std::string& event, double ecpm) const {
    AppBackend::Get().LogEvent(event, {{AppBackend::kValueParameter, ecpm}, {AppBackend::kCurrencyParameter, "USD"}});
}

// Expects dollars: VavuduMgr has already divided the thousandths by 1000, so 11 of them arrive as
// 0.011.
void FirebaseMgr::CustomEventWithVavudu30(float ecpm) const {
    CustomEventWithVavudu25(DataAnalysisDefine::Total_Ads_Revenue_001, ecpm);
}

}  // namespace Pellam
