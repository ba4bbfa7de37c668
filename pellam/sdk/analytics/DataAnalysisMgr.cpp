/*
 * Passes analytics calls on to a list of service adapters and adds guards that let an event
 * through once a run, a day or an install. Init fixes the day number and schedules the start
 * events, and InitSupplement builds the adapters. The second must be done before the 15 seconds of
 * kStartEventsDelay are over, because an event sent to an empty list is lost while its guard is
 * already used up. Run guards live in memory, the others in the preferences.
 */
#include "pellam/sdk/analytics/DataAnalysisMgr.h"

#include "base/Parse.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/DateText.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;
using namespace DataAnalysisDefine;

constexpr const char* kInstallDateKey = "key_install1027";
// Compared with Platform(), so it must stay equal to the text that the AppsFlyer adapter returns.
constexpr const char* kAttributionPlatform = "appsflyer";
// Caps the day number in some labels, so that older installs share the value 30.
constexpr int kMaxReportedDays = 30;
constexpr float kStartEventsDelay = 15;
constexpr float kRetentionDelay = 5;
constexpr float kMinute = 60;

// The thresholds of the start-up habits. Each is also the end of its event's name.
constexpr int kDaysIn = 5;
constexpr int kDaysOut = 7;
constexpr int kDailyStarts = 5;
constexpr int kDailyMinutes = 10;

// True, once for each install.
bool PassInstallGuard(const std::string& key) {
    // The key is also the preference's name. An id guarded this way must not hold another value
    // there, as a positive one closes the guard. An empty key is refused, since it would belong to
    // no event.
    if (key.empty() || Prefs::GetInt(key) > 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

void DataAnalysisMgr::Init() {
    UIMgr::S()->SetPanelEventLogger(this);
    InitDataAnalysisEnv();
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitDataAnalysisEnv() {
    const Base::DateTime now = Engine::Time::Now();
    // The first start stores the date, and later starts leave it alone, so the day number keeps
    // counting from the same day.
    if (Prefs::GetString(kInstallDateKey).empty()) {
        Prefs::SetString(kInstallDateKey, DateText::ToLongDate(now));
        Prefs::SetString(FIRST_INSTALL_TIME, now.ToString());
        Prefs::Save();
    }
    // If the stored date cannot be read, the day number is not set and the start events are not
    // scheduled.
    if (const auto installDate = DateText::ParseLongDate(Prefs::GetString(kInstallDateKey))) {
        // Counts calendar days: installed on the 1st and started on the 3rd gives 2, whatever the
        // hour.
        m_InstallDays = (now.Date() - *installDate).Days();
        m_InstallDaysString = std::to_string(m_InstallDays);
        // On day 45 the plain text is "45" and this one "30".
        m_InstallDaysStringMax = std::to_string(std::min(m_InstallDays, kMaxReportedDays));
        Timer::S()->Post2Really({this, &DataAnalysisMgr::SendStartEvents}, kStartEventsDelay);
    }
    m_Events.Listen(this, &DataAnalysisMgr::OnFocusChange);
}

void DataAnalysisMgr::InitSupplement() {
    InitSupportedAdapter(*SDKConfig::S());
    m_IsAdapterInited = true;
    Timer::S()->Post2Really({this, [this](int) { CheckRetention(); }}, kRetentionDelay);
}

void DataAnalysisMgr::InitSupportedAdapter(const SDKConfig& config) {
    // A repeated call builds the list anew instead of adding each service twice.
    m_Adapters.clear();
    const DataAnalysisConfig& services = config.dataAnalysisConfig;
    // The list stays empty then, and the calls that loop over it do nothing.
    if (!services.isEnable) return Log::w("DataAnalysis System Is Not Enable.");
    RegisterAdapter(config, services.appsflyerConfig);
    RegisterAdapter(config, services.facebookConfig);
    RegisterAdapter(config, services.talkingDataConfig);
    RegisterAdapter(config, services.rangersConfig);
    RegisterAdapter(config, services.kestrumConfig);
    RegisterAdapter(config, services.thinkingDataConfig);
    RegisterAdapter(config, services.firebaseConfig);
}

// Turns one service's config into a running adapter. A disabled service, an unknown class name, a
// class that is no analytics adapter and a failed start each end here without an entry, so the
// remaining services still get theirs.
void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return;
    const std::string className(adapterConfig.adapterClassName());
    const SDKAdapterRegistry::Factory factory = SDKAdapterRegistry::Find(className);
    if (!factory) return Log::w("Not Support DataAnalysis:" + className);

    const std::shared_ptr<ISDKAdapter> created = factory();
    // The cast pointer shares ownership with the first, so the adapter lives on in the list after
    // this method ends.
    const auto adapter = std::dynamic_pointer_cast<IDataAnalysisAdapter>(created);
    if (!adapter) return Log::e("DataAnalysis Adapter Create Failed:" + className);
    // Started before it joins the list, so no event reaches an adapter that is not ready.
    if (!created->InitWithConfig(config, &adapterConfig))
        return Log::w("Failed Register DataAnalysisAdapter:" + className);
    m_Adapters.push_back(adapter);
    Log::i("Success Register DataAnalysisAdapter:" + className);
}

// Reports when the check runs on the UTC day right after the stored one. Both times are Unix
// milliseconds, divided by 86,400,000 to count whole days: 23:50 and 00:10 UTC the next night give
// a difference of 1, though twenty minutes apart. A player who returns on the second day or later
// is not reported.
void DataAnalysisMgr::CheckRetention(bool /*isPauseCheck*/) {
    constexpr std::int64_t kMillisecondsPerDay = Base::TimeSpan::kTicksPerDay / Base::TimeSpan::kTicksPerMillisecond;
    if (Prefs::GetInt(HAS_RETENTION) != 0) return;

    const std::int64_t now =
        (Engine::Time::UtcNow() - Base::DateTime::UnixEpoch()).Ticks() / Base::TimeSpan::kTicksPerMillisecond;
    const std::optional<std::int64_t> first = Base::ParseInt64(Prefs::GetString(FIRST_INSTALL_TIMESTAMP));
    // The first check stores its own time and sends nothing. Text that is no number is replaced in
    // the same way.
    if (!first) return Prefs::SetString(FIRST_INSTALL_TIMESTAMP, std::to_string(now));
    if (now / kMillisecondsPerDay - *first / kMillisecondsPerDay != 1) return;

    // The run guard covers id and label together, so three ids with one label do not block each
    // other.
    for (const char* eventID : {W_RETENTION, "Day1 Retention", DAY1_RETENTION}) CustomEventSingleton(eventID, "7");
    Prefs::SetInt(HAS_RETENTION, 1);
}

void DataAnalysisMgr::OnFocusChange(const FocusChangeEvent& event) {
    // Losing the focus is ignored. Regaining it counts as a warm start, labelled "hotLa", against
    // "coldLa" for the start of a run.
    if (!event.value) return;
    CustomEventWithAppsflyer("AppStart", "hotLa");
    OnApplicationFocus();
}

void DataAnalysisMgr::SendStartEvents(int /*tick*/) {
    CustomEventWithAppsflyer("AppStart", "coldLa");
    CustomEventDailySingle("Retain");
    // The day enters this label twice, once here and once in CustomEventWithDate: day 12 gives
    // "Retain_12_12" and day 45 gives "Retain_30_30".
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax, true);
    ReportDaysIn();
    // More than 7, so day 8 is the first that counts.
    if (m_InstallDays > kDaysOut) CustomEventLifeCircleSingle(Format("{0}{1}", LOGIN_OUTDAY, kDaysOut));
    ReportDailyStarts();
    ReportDailyMinutes();
    Prefs::Save();
}

// Starts are counted on days 0 to 4. The first start from day 5 on reports the total as the label,
// for example "12", once for the install.
void DataAnalysisMgr::ReportDaysIn() {
    const std::string eventID = Format("{0}{1}", LOGIN_COUNT_INDAY, kDaysIn);
    // The event's name is taken by its counter, so the guard needs a key of its own.
    const int starts = Prefs::GetInt(eventID);
    if (m_InstallDays < kDaysIn) {
        Prefs::SetInt(eventID, starts + 1);
    } else if (PassInstallGuard(eventID + "_sent")) {
        CustomEventWithAppsflyer(eventID, std::to_string(starts));
    }
}

// Judges a day at the first start of a later one. The counter begins at 0 with a day's first
// start, so five starts store 4. The next day's start adds one, finds 5, sends the event and sets
// the counter back to 0. A start on the same day just stores the new count.
void DataAnalysisMgr::ReportDailyStarts() {
    const std::string eventID = Format("{0}{1}", LOGIN_DAILY_COUNT, kDailyStarts);
    const std::string countKey = Format("Log__Daily_Times{0}", kDailyStarts);
    int count = Prefs::GetInt(countKey, -1) + 1;
    if (const int lastDay = Prefs::GetInt(eventID, -1); lastDay != -1 && lastDay != m_InstallDays) {
        if (count >= kDailyStarts) CustomEventWithDate(eventID, "", true);
        count = 0;
    }
    Prefs::SetInt(countKey, count);
    Prefs::SetInt(eventID, m_InstallDays);
}

// Also judged at the first start of a later day, and the count must be above 10, so 11 minutes are
// needed. The counter carries over between runs of one day. The change of day is noticed here
// alone, so a run that passes midnight goes on adding to the old count.
void DataAnalysisMgr::ReportDailyMinutes() {
    const std::string eventID = Format("{0}{1}", LOGIN_DAILY_TIMES, kDailyMinutes);
    if (const int lastDay = Prefs::GetInt(eventID, -1); lastDay != -1 && lastDay != m_InstallDays) {
        if (Prefs::GetInt(LOGIN_DAILY_TIMES) > kDailyMinutes) CustomEventWithDate(eventID, "", true);
        Prefs::SetInt(LOGIN_DAILY_TIMES, 0);
    }
    Prefs::SetInt(eventID, m_InstallDays);
    const auto countMinute = [](int) { Prefs::SetInt(LOGIN_DAILY_TIMES, Prefs::GetInt(LOGIN_DAILY_TIMES) + 1); };
    Timer::S()->Post2Really(countMinute, kMinute, Timer::kForever);
}

// Leaves out AppsFlyer, unlike CustomEventDic and CustomValueEvent, which reach the whole list.
void DataAnalysisMgr::CustomEvent(const std::string& eventID, const Arg& label) {
    for (const auto& adapter : m_Adapters) {
        if (adapter->Platform() != kAttributionPlatform) adapter->CustomEvent(eventID, label);
    }
}

void DataAnalysisMgr::CustomEventDicWithoutAppsflyer(const std::string& eventID, const TextMap& map) {
    for (const auto& adapter : m_Adapters) {
        if (adapter->Platform() != kAttributionPlatform) adapter->CustomEventDic(eventID, &map);
    }
}

void DataAnalysisMgr::CustomEventWithAppsflyer(const std::string& eventID, const Arg& label) {
    for (const auto& adapter : m_Adapters) adapter->CustomEvent(eventID, label);
}

// On day 45 an empty label with max gives "30", and the label "Shop" without max gives "Shop_45".
void DataAnalysisMgr::CustomEventWithDate(const std::string& eventID, const std::string& label, bool max) {
    const std::string& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    CustomEventWithAppsflyer(eventID, label.empty() ? day : Format("{0}_{1}", label, day));
}

void DataAnalysisMgr::CustomEventSingleton(const std::string& eventID, const Arg& label) {
    // The insert succeeds for a new pair of id and label, so a repeat in the same run is dropped.
    // The set is not stored, and the next run starts afresh.
    if (m_SingleEventMap.insert(eventID + label.ToString()).second) CustomEventWithAppsflyer(eventID, label);
}

// The guard knows the id alone. A second call with another label is dropped too.
void DataAnalysisMgr::CustomEventLifeCircleSingle(const std::string& eventID, const Arg& label) {
    if (PassInstallGuard(eventID)) CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventDicLifeCircleSingle(const std::string& eventID, const TextMap& map) {
    if (PassInstallGuard(eventID)) CustomEventDic(eventID, map);
}

void DataAnalysisMgr::CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max) {
    // Here the label is part of the key, so one id can go out several times a day under different
    // labels.
    if (PassDailyGuard(eventID + label)) CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::CustomEventDailySingleDic(const std::string& eventID, const TextMap& map) {
    // The map's content is not part of the key, so the first map of the day is the one sent.
    if (PassDailyGuard(eventID)) CustomEventDic(eventID, map);
}

bool DataAnalysisMgr::PassDailyGuard(const std::string& key) const {
    // Stores the day number instead of a flag, so the guard opens by itself when the number
    // changes. The default -1 stands for a key not yet used.
    if (Prefs::GetInt(key, -1) == m_InstallDays) return false;
    Prefs::SetInt(key, m_InstallDays);
    Prefs::Save();
    return true;
}

void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType eventType) {
    // Opening also counts as a page view. Closing has no such second event.
    ZivadeEvt_PageView(name);
    LogPanelEvent(Format("{0}_open", name), eventType);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType eventType) {
    LogPanelEvent(Format("{0}_close", name), eventType);
}

// With LifeCircleSingle the panel's text becomes the event id, because the install guard looks at
// the id alone. The other types send a fixed id with the panel's text as the label.
void DataAnalysisMgr::LogPanelEvent(const std::string& label, PanelEventLogType eventType) {
    using enum PanelEventLogType;
    if (eventType == LifeCircleSingle) CustomEventLifeCircleSingle(label);
    if (eventType == Single || eventType == Mix) CustomEventSingleton(SINGLE_PANEL_EVENT, label);
    if (eventType == Repeat || eventType == Mix) CustomEvent(PANEL_EVENT, label);
}

void DataAnalysisMgr::OnApplicationQuit() {
    if (isApplicationQuit()) return;
    for (const auto& adapter : m_Adapters) adapter->OnApplicationQuit();
}

// The pointer goes to the adapters as it is, null included, so each must cope with null itself.
void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const TextMap* map) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, map);
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, map);
}

// The adapters receive the same changeable map one after another, so what one alters the next one
// sees.
void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       TextMap* map) {
    for (const auto& adapter : m_Adapters) adapter->CustomValueEvent(eventID, value, label, map);
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       ObjectMap* map) {
    for (const auto& adapter : m_Adapters) adapter->CustomValueEvent(eventID, value, label, map);
}

void DataAnalysisMgr::OnApplicationFocus() {
    for (const auto& adapter : m_Adapters) adapter->OnApplicationFocus();
}

void DataAnalysisMgr::LevelBegin(const std::string& levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelBegin(levelID);
}

void DataAnalysisMgr::LevelComplate(const std::string& levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelComplate(levelID);
}

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    for (const auto& adapter : m_Adapters) adapter->LevelFailed(levelID, reason);
}

// Call this before CustomEventDuration with the same id. ThinkingDataAdapter ignores the duration
// passed there and relies on the timing begun here.
void DataAnalysisMgr::CustomEventDurationStart(const std::string& eventID) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDurationStart(eventID);
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, std::int64_t duration) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDuration(eventID, duration);
}

void DataAnalysisMgr::CustomEventMapValue(const std::string& key, const std::string& value) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapValue(key, value);
}

void DataAnalysisMgr::CustomEventMapSend(const std::string& eventID) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapSend(eventID);
}

// Reaches the adapters registered at this moment. A level set before InitSupplement is not kept
// for them.
void DataAnalysisMgr::SetUserLevel(int level) {
    for (const auto& adapter : m_Adapters) adapter->SetUserLevel(level);
}

void DataAnalysisMgr::CheckRemoteConfig() {
    for (const auto& adapter : m_Adapters) adapter->CheckRemoteConfig();
}

// Nothing is filtered here: each adapter gets the class name along with the ids and has to see for
// itself whether it is meant. Call it after InitSupplement, which replaces the adapters.
void DataAnalysisMgr::AddIgnoreEvent(const std::string& adapterClassName, const EventIDs& eventIDs) {
    for (const auto& adapter : m_Adapters) adapter->AddIgnoreEvent(adapterClassName, eventIDs);
}

// Needs the same order as AddIgnoreEvent, and also leaves the match on the class name to the
// adapters.
void DataAnalysisMgr::AddWhiteListEvent(const std::string& adapterClassName, const EventIDs& eventIDs) {
    for (const auto& adapter : m_Adapters) adapter->AddWhiteListEvent(adapterClassName, eventIDs);
}

}  // namespace Pellam
