#pragma once

#include <memory>
#include <set>

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"
#include "pellam/sdk/analytics/ZivadeEvtDefine.h"
#include "pellam/ui/PanelTypes.h"

namespace Pellam {

// The hub through which all analytics events go. It hands each to every registered adapter, in order, and adds
// the guards for events that count once per run, per install or per install day. It also reports start-ups,
// retention and panels by itself. Events sent before InitSupplement reach nobody, but their guards still close.
class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr>,
                        public IDataAnalysisAdapter,
                        public SDKFacade,
                        public IPanelEventLogger {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/DataAnalysisMgr";

    using GameResultType = ZivadeEvtDefine::GameResultType;
    using PageClickType = ZivadeEvtDefine::PageClickType;

    void Init();
    // Makes the adapters that the SDK configuration asks for.
    void InitSupplement();
    void InitSupportedAdapter(const SDKConfig& config);
    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);
    bool isAdapterInited() const { return m_IsAdapterInited; }
    // Reports a player who is back on the UTC day after the first check.
    void CheckRetention(bool isPauseCheck = false);

    // These two leave the attribution service out.
    void CustomEvent(const std::string& eventID, const Arg& label = {}) override;
    void CustomEventDicWithoutAppsflyer(const std::string& eventID, const TextMap& map);

    void CustomEventWithAppsflyer(const std::string& eventID, const Arg& label = {});
    void CustomEventDic(const std::string& eventID, const TextMap& map) { CustomEventDic(eventID, &map); }
    void CustomEventDic(const std::string& eventID, const TextMap* map) override;
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, TextMap* map) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ObjectMap* map) override;
    // The label ends in the number of days since the install; with `max`, 30 at most.
    void CustomEventWithDate(const std::string& eventID, const std::string& label = {}, bool max = false);

    // Once per run, for each label.
    void CustomEventSingleton(const std::string& eventID, const Arg& label = {});
    // Once per install, whatever the label.
    void CustomEventLifeCircleSingle(const std::string& eventID, const Arg& label = {});
    void CustomEventDicLifeCircleSingle(const std::string& eventID, const TextMap& map);
    // Once per install day, for each label.
    void CustomEventDailySingle(const std::string& eventID, const std::string& label = {}, bool max = false);
    void CustomEventDailySingleDic(const std::string& eventID, const TextMap& map);

    std::string Platform() const override { return {}; }
    void OnApplicationQuit() override;
    void OnApplicationFocus() override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void CustomEventDurationStart(const std::string& eventID) override;
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override;
    void CustomEventMapValue(const std::string& key, const std::string& value) override;
    void CustomEventMapSend(const std::string& eventID) override;
    void SetUserLevel(int level) override;
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(const std::string& adapterClassName, const EventIDs& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const EventIDs& eventIDs) override;

    void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override;
    void LogPanelClose(const std::string& name, PanelEventLogType eventType) override;

    // Events with fixed names and parameters.
    void ZivadeEvt_PageView(const std::string& pageId);
    void ZivadeEvt_Guide(int guideId, const std::string& type);
    void ZivadeEvt_CheckIn(int day, const std::string& scene);
    void ZivadeEvt_SignUp(const std::string& type, int result, const std::string& description);
    void ZivadeEvt_CoinAquired(const std::string& type, double value, const std::string& source);
    void ZivadeEvt_CoinUsed(const std::string& type, double value);
    void ZivadeEvt_LevelUp(int value, const std::string& source);
    void ZivadeEvt_ToolAcquire(const std::string& type, const std::string& value, const std::string& source);
    void ZivadeEvt_ToolUpdate(const std::string& type, const std::string& value);
    void ZivadeEvt_ToolUse(const std::string& type, const std::string& value);
    void ZivadeEvt_ToolSold(const std::string& type, const std::string& value);
    void ZivadeEvt_StartPlay(const std::string& stageId);
    void ZivadeEvt_EndPlay(const std::string& stageId, GameResultType result, int time);
    void ZivadeEvt_Task(int taskId, GameResultType result, const std::string& des);
    void ZivadeEvt_ADRewardSceneShow(const std::string& scene);
    void ZivadeEvt_ADRewardRequest(const std::string& clickDesc);
    void ZivadeEvt_PageItemClick(const std::string& pageId, const std::string& description, PageClickType clickType,
                                 const std::string& target, const std::string& source);
    void ZivadeEvt_UserLogin(const std::string& userId, const std::string& type, int resultType,
                             const std::string& des);
    void ZivadeEvt_UserLogout(const std::string& userId);
    void ZivadeEvt_WithdrawSuccess(const std::string& withdrawId, double value);
    void ZivadeEvt_WithdrawFail(const std::string& withdrawId, const std::string& type, const std::string& desc);
    void ZivadeEvt_FinishGameMatch();
    void ZivadeEvt_OpenShare();
    void ZivadeEvt_StartShare();
    void ZivadeEvt_FirstGetCoin();
    // The index is 1, 2, or 4 to 11.
    void CustomEvent_KeyBehavior(int keyIndex, const Arg& label = {});
    void OnAnalysisTimeTickForEvent(int minutes);

private:
    void InitDataAnalysisEnv();
    void OnFocusChange(const FocusChangeEvent& event);
    void SendStartEvents(int tick);
    void ReportDaysIn();
    void ReportDailyStarts();
    void ReportDailyMinutes();
    void LogPanelEvent(const std::string& label, PanelEventLogType eventType);
    void SendFixed(const char* eventID, const ObjectMap& map) { CustomEventDic(eventID, &map); }
    // True, once for each install day.
    bool PassDailyGuard(const std::string& key) const;

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    std::set<std::string> m_SingleEventMap;
    int m_InstallDays = 0;
    std::string m_InstallDaysString;
    std::string m_InstallDaysStringMax;
    bool m_IsAdapterInited = false;
    Subscriptions m_Events;
};

}  // namespace Pellam
