/*
 * Runs a check as a list of steps that hand over to each other: StartChecker resets the index, and
 * OnStepFinish moves on to the next entry of m_CheckFuns or, past the last, calls the listener.
 * The first step downloads the table files unless the last complete batch is still fresh, and the
 * second only waits. A step must end in exactly one OnStepFinish, or the check stalls or skips
 * ahead. With resource updates switched off, the listener is called at once and no step runs.
 */
#include "pellam/sdk/remote/RemoteConfigMgr.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/kernel/time/TimeHelper.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/update/HotUpdateRes.h"
#include "pellam/resources/update/ResPackageHandler.h"
#include "pellam/save/AppConfig.h"
#include "pellam/sdk/AdsLink.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/social/SocialMgr.h"
#include "pellam/tables/AdTables.h"
#include "pellam/tables/TableMgr.h"
#include "platform/system/LinkOpener.h"

namespace Pellam {
namespace {

constexpr std::int64_t kFreshSeconds = 10800;
constexpr const char* kRelativePath = "config/";
constexpr int kAssumedFileSize = 1000;
constexpr float kWaitTickSeconds = 3;
constexpr int kWaitTicks = 3;

// A stamp that is no number turns into -1 and counts as stale, and the range check keeps such
// values away from PassSecond. A batch 10800 seconds old is still fresh, one of 10801 is not.
bool IsBatchFresh() {
    const std::string stamp = Engine::Prefs::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
    const std::int64_t ticks = Base::ParseInt64(stamp).value_or(-1);
    return ticks >= 0 && ticks <= Base::DateTime::kMaxTicks && TimeHelper::PassSecond(stamp) <= kFreshSeconds;
}

}  // namespace

bool RemoteConfigMgr::IsNewerVersion(std::string_view version, std::string_view than) {
    std::vector<int> parts = Helper::String2ListInt(version, ".");
    std::vector<int> otherParts = Helper::String2ListInt(than, ".");
    // Both lists are padded with zeros to one length, so 1.2 equals 1.2.0 instead of being older.
    // Comparing numbers puts 1.10 above 1.9.
    parts.resize(std::max(parts.size(), otherParts.size()));
    otherParts.resize(parts.size());
    return parts > otherParts;
}

void RemoteConfigMgr::Init() {
    if (m_ResLoader) return;
    m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_CheckFuns = {{this, &RemoteConfigMgr::UpdateConfigFile}, {this, &RemoteConfigMgr::UpdateRemoteAdConfig}};
}

void RemoteConfigMgr::StartChecker(Run<> listener) {
    Init();
    if (AppConfig::S()->isResUpdateActive()) {
        m_Listener = std::move(listener);
        m_CheckIndex = -1;
        OnStepFinish();
    } else {
        listener();
    }
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

bool RemoteConfigMgr::CheckAppHasNewVersion() const {
    const auto app = TDAppConfigTable::GetConfigHandler(Engine::App::GetIdentifier());
    return app && IsNewerVersion(app->version(), Engine::App::GetVersion());
}

void RemoteConfigMgr::OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& data) const {
    if (!data) return;
    if (const std::string url = data->download_url(); !url.empty()) {
        Platform::LinkOpener::Get().Open(url);
    } else {
        SocialMgr::S()->OpenMarketDownloadPage(data->identifier);
    }
}

// Version "7" and path "config/ad_config.txt" give server/bundle/7/config/ad_config.txt; without a
// version the segment goes together with its slash.
std::string RemoteConfigMgr::GetAssetUrl(const std::string& path) {
    const SDKConfig& config = *SDKConfig::S();
    const std::string& version = AppConfig::S()->resUpdateVersion();
    return Format("{0}/{1}/{2}{3}", config.configServerUrl, Base::Trim(config.bundleIDAndroid),
                  version.empty() ? "" : Base::Trim(version) + "/", path);
}

void RemoteConfigMgr::OnStepFinish() {
    if (++m_CheckIndex < std::ssize(m_CheckFuns)) return m_CheckFuns[m_CheckIndex]();
    // The member is emptied before the call, so a listener that starts another check can store a
    // new one without losing it.
    std::exchange(m_Listener, {})();
    Log::i("Config Update Finish.");
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (IsBatchFresh()) return OnStepFinish();
    // A single failure clears this for the whole batch, so it has to be raised again before each
    // download.
    m_IsDownloadRemoteSuccess = true;
    for (const char* name : {"app_config.txt", "remote_config.txt", "ad_config.txt"}) AddDownloadFile(name);
    for (const std::string& name : m_ExtendConfigs) AddDownloadFile(name);
    m_ResLoader->LoadAsync({this, &RemoteConfigMgr::OnConfigDownloadFinish});
}

// Gives the tables time to be read again before the listener hears that the check is over.
void RemoteConfigMgr::UpdateRemoteAdConfig() {
    const auto onTick = [this](int tick) {
        // Three ticks, 3 seconds apart, make a wait of about nine seconds, which also follows a
        // batch that was fresh or failed.
        if (tick == kWaitTicks) OnStepFinish();
    };
    Timer::S()->Post2Scale({this, onTick}, kWaitTickSeconds, kWaitTicks);
}

void RemoteConfigMgr::AddDownloadFile(const std::string& name) {
    const std::string resName = ResPackageHandler::AssetName2ResName(name);
    const std::string path = kRelativePath + name;
    m_ResLoader->Add2Load(resName, {this, &RemoteConfigMgr::OnConfigFileDownloadResult});
    // The local file and the server address share the relative path. An HTML error page does not
    // begin with "ID" and so fails the checker.
    ResMgr::S()->GetRes<HotUpdateRes>(resName)->SetUpdateInfo(
        FilePath::persistentDataPath4Res() + path, GetAssetUrl(path), kAssumedFileSize, &ConfigFileValidChecker);
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes& res) {
    if (result) return Log::i("Update Config Success:" + res.name());
    m_IsDownloadRemoteSuccess = false;
    Log::w("Update Config Error:" + res.name());
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
    // Files that stayed held would count as loaded in the next check.
    m_ResLoader->ReleaseAllRes();
    if (m_IsDownloadRemoteSuccess) {
        // The stamp is written for a complete batch only, so after a failure the next check
        // downloads all the files again.
        Engine::Prefs::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Engine::Time::Now().Ticks()));
        ResMgr::S()->PostIEnumerator(TableMgr::S()->ReadAll(
            {TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()}, [] { AdsLink::ReInitAllAdData(); }));
    }
    OnStepFinish();
}

}  // namespace Pellam
