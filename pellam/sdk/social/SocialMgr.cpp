/*
 * Passes requests to the adapter and keeps three stored records: playing time, text shares and the
 * last rating prompt. Playing time is the saved total plus the seconds since m_StartRunningSecond,
 * and OnFocusChange moves the current stretch into that total. The prompt record is on the same
 * scale, so prompts are spaced by time played, not by the calendar; a negative value ends them.
 * Init has to run before requests reach a platform.
 */
#include "pellam/sdk/social/SocialMgr.h"

#include "engine/app/Prefs.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/social/SocialAdapters.h"
#include "pellam/tables/ConfigTables.h"
#include "pellam/tables/I18Mgr.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;

constexpr float kSecondsBetweenPrompts = 1200;
constexpr float kNeverPrompt = -1;
// The share sheet doesn't say when it is done.
constexpr float kImageShareSeconds = 5;

void RecordTextShare() {
    Prefs::SetInt(SocialMgr::SHARE_TIME_RECORD_KEY, Prefs::GetInt(SocialMgr::SHARE_TIME_RECORD_KEY) + 1);
    Events::Send<ShareToSocialEvent>();
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

}  // namespace

// Starts the clock here so that the playing time has a valid base even before Init.
SocialMgr::SocialMgr() : m_StartRunningSecond(Helper::GetCurrentTimeSecond()) {}

void SocialMgr::Init() {
    auto adapter = std::make_unique<AndroidSocialAdapter>();
    // InitWithConfig isn't part of ISocialAdapter, so it is called before the adapter is stored
    // under that interface.
    adapter->InitWithConfig(*SDKConfig::S(), nullptr);
    m_Adapter = std::move(adapter);
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    m_Events.Listen(this, &SocialMgr::OnFocusChange);
    Log::i("Init[SocialMgr]");
}

void SocialMgr::OnFocusChange(const FocusChangeEvent& event) {
    if (!event.value) {
        // Saving must come before the clock restarts below, or the stretch just played is lost.
        // With 100 saved, a start at 50 and focus lost at 80, it stores 130. Focus regained at 200
        // restarts the clock there, so the 120 seconds away don't count.
        Prefs::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        Prefs::Save();
    }
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
}

int SocialMgr::GetShareTime() const { return Prefs::GetInt(SHARE_TIME_RECORD_KEY); }

float SocialMgr::GetGameTotalPlayingTime() const {
    return Prefs::GetFloat(APP_RUNTIME_RECORD_KEY) +
           static_cast<float>(Helper::GetCurrentTimeSecond() - m_StartRunningSecond);
}

bool SocialMgr::NeedShowRatePanel() const {
    // A missing record reads as 1, so the first prompt is due once play passes 1201 seconds. After
    // a prompt at 1500, the next is due past 2700.
    const float lastPrompt = Prefs::GetFloat(RATE_RECORD_KEY, 1);
    return lastPrompt >= 0 && GetGameTotalPlayingTime() - lastPrompt > kSecondsBetweenPrompts;
}

void SocialMgr::RecordOpenRatePanel() const {
    Prefs::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    Prefs::Save();
}

void SocialMgr::RecordShowRatePanel() const {
    Prefs::SetFloat(RATE_RECORD_KEY, kNeverPrompt);
    Prefs::Save();
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
    std::string group = prefix + I18Mgr::S()->langugePrefix();
    // The count row alone decides the group. With prefix "tip" and language prefix "de",
    // "tipde_Count" selects "tipde", otherwise "tip" is used, and a drawn index of 2 then reads
    // "tipde_2" or "tip_2". If that row is missing, the result is empty, with no second fallback.
    if (!TDSocialAdapterTable::GetData(group + "_Count")) group = prefix;
    const auto countRow = TDSocialAdapterTable::GetData(group + "_Count");
    if (!countRow) {
        Log::e("Not Find RandomLanguageConfig:" + prefix);
        return std::nullopt;
    }
    const int index = RandomHelper::Range(0, Helper::String2Int(countRow->param1()));
    if (const auto row = TDSocialAdapterTable::GetData(Format("{0}_{1}", group, index))) return row->param1();
    Log::e("Invalid Count Config For RandomLanguageConfig:" + prefix);
    return std::nullopt;
}

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    m_Adapter->ShareTextWithURL(title, msg, url);
    // Counted as soon as the adapter returns, whether or not the player goes through with the
    // share.
    RecordTextShare();
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                          const std::string& package) {
    m_Adapter->ShareTextWithURLByPackage(title, msg, url, package);
    RecordTextShare();
}

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
    m_Adapter->ShareImage(title, path);
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
    // The finish event follows after a fixed delay, so it doesn't prove that the picture was
    // shared. Image shares leave GetShareTime unchanged.
    Timer::S()->Post2Really([](int) { Events::Send<ShareImageFinishEvent>(); }, kImageShareSeconds);
}

void SocialMgr::OpenMarketRatePage() {
    m_Adapter->OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
    m_Adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::CROSS_EXT, identifyer);
}

}  // namespace Pellam
