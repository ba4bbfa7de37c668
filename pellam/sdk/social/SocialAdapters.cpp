/*
 * Turns social requests into platform calls. Android goes through Java classes reached over
 * ClassBridge and through market links, iOS goes through GameServices, and the adapter without a
 * store only writes to SocialMgr's rating record. On iOS, m_GameCenterState gates leaderboards and
 * achievements: DoAdapterInit and the sign-in callback set it, and a request made while it is
 * false is dropped, not queued.
 */
#include "pellam/sdk/social/SocialAdapters.h"

#include "base/Text.h"
#include "engine/app/App.h"
#include "pellam/kernel/Run.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/social/SocialMgr.h"
#include "pellam/tables/ConfigTables.h"
#include "platform/bridge/ClassBridge.h"
#include "platform/social/GameServices.h"
#include "platform/system/LinkOpener.h"

namespace Pellam {
namespace {

using Platform::ClassBridge;
using Platform::GameServices;

constexpr std::string_view kShareClass = "com.dobrik.share.AndroidShare";
constexpr std::string_view kMarketClass = "com.dobrik.share.MarketHelper";
constexpr std::string_view kIntentClass = "android.content.Intent";

// The identifier is encoded so that a reserved character in it can't change the structure of the
// link's query.
std::string GetMarketUrl(std::string_view identifier) {
    return Format("market://details?id={0}", Base::PercentEncode(identifier));
}

}  // namespace

void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    ClassBridge& bridge = ClassBridge::Get();
    const Platform::ForeignRef intent = bridge.Create(kIntentClass, {});
    bridge.Call(intent, "setAction", {bridge.GetStaticField(kIntentClass, "ACTION_SEND")});
    bridge.Call(intent, "setType", {"text/plain"});
    bridge.Call(intent, "putExtra", {bridge.GetStaticField(kIntentClass, "EXTRA_SUBJECT"), title});
    // Message and address travel as one text, split by a line break: "Hi" and an address arrive as
    // two lines. An empty message still leaves its line break in front.
    bridge.Call(intent, "putExtra", {bridge.GetStaticField(kIntentClass, "EXTRA_TEXT"), msg + "\n" + url});
    // The chooser wraps the intent so that the player picks the receiving app. The title serves
    // twice, as the subject for that app and as the chooser's heading.
    bridge.Call(bridge.GetActivity(), "startActivity",
                {bridge.CallStatic(kIntentClass, "createChooser", {intent, title})});
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
    ClassBridge& bridge = ClassBridge::Get();
    // Joins message and address as ShareTextWithURL does, but leaves the sending to the helper
    // class, which also gets the target package.
    bridge.CallStatic(kShareClass, "shareText", {bridge.GetActivity(), title, msg + "\n" + url, package});
}

// The rating page is this app's own store page, so both use the same link.
void AndroidSocialAdapter::OpenMarketRatePage() { Platform::LinkOpener::Get().Open(GetMarketDetailPageURL()); }

void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    Platform::LinkOpener::Get().Open(GetMarketUrl(identifyer));
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    ClassBridge& bridge = ClassBridge::Get();
    bridge.CallStatic(kShareClass, "sharePicture", {bridge.GetActivity(), title, path});
}

void AndroidSocialAdapter::RecommandApp(const std::string& AppId) {
    ClassBridge& bridge = ClassBridge::Get();
    bridge.CallStatic(kMarketClass, "openMarket", {bridge.GetActivity(), AppId});
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() const { return GetMarketUrl(Engine::App::GetIdentifier()); }

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) {
    GameServices& services = GameServices::Get();
    // Without a local user no sign-in starts, the state stays false, and the adapter reports that
    // its set-up failed.
    if (!services.HasLocalUser()) return false;
    services.SignIn(Run<bool>(this, &IOSSocialAdapter::OnAuthenticatedEvent));
    // Picks up a user who is signed in already. A sign-in that completes later updates the state
    // through OnAuthenticatedEvent.
    m_GameCenterState = services.IsSignedIn();
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool result) {
    // The state is read from the service, as in DoAdapterInit, so both places agree on what counts
    // as signed in. The callback's result is only logged.
    m_GameCenterState = GameServices::Get().IsSignedIn();
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", result, m_GameCenterState);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (!m_GameCenterState) return Log::i("GameCenter Not Auth Now.");
    GameServices::Get().ShowLeaderboards();
}

void IOSSocialAdapter::ReportScore(const std::string& leaderboard, std::int64_t score) {
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) return Log::e("Invalid Leaderboard.");
    // The game's leaderboard name is a key of the table, and the row's param1 holds the id that
    // the service gets. A missing row or an empty id drops the score with a warning.
    const auto row = TDSocialAdapterTable::GetData(leaderboard);
    if (!row) return Log::w("Not Find Leaderboard Data:" + leaderboard);
    if (row->param1().empty()) return Log::w("Invalid GameCenter leaderboard Config");
    GameServices::Get().ReportScore(row->param1(), score,
                                    [](bool result) { Log::i("[GameCenter]OnReportScoreEvent:{0}", result); });
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) GameServices::Get().ShowAchievements();
}

void IOSSocialAdapter::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (!m_GameCenterState) return;
    // Unlike a leaderboard name, the achievement id reaches the service as given, without a table
    // lookup, so callers must pass the service's own id.
    GameServices::Get().ReportProgress(
        achievementID, progress, [](bool result) { Log::i("[GameCenter]OnReportAchievementsEvent:{0}", result); });
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
    // The "id" is added here, so iosAppID must hold the bare number: 123 ends the link in "id123".
    return "itms-apps://apps.apple.com/app/id" + Base::PercentEncode(SDKConfig::S()->iosAppID);
}

// Marks the rating as done, after which NeedShowRatePanel returns false.
void DefauleSocialAdapter::OpenMarketRatePage() { SocialMgr::S()->RecordShowRatePanel(); }

void DefauleSocialAdapter::OpenMarketDownloadPage(const std::string& /*identifyer*/) {
    SocialMgr::S()->RecordShowRatePanel();
}

}  // namespace Pellam
