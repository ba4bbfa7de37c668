// The hub's events with fixed names and parameters.
#include <algorithm>

#include "pellam/kernel/Log.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/KestrumMgr.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "platform/analytics/Trackers.h"

namespace Pellam {

using namespace DataAnalysisDefine;

// The map is a temporary: SendFixed takes it by reference and hands its address to CustomEventDic,
// so it lives only until that call returns. Whoever wants to keep the parameters longer must copy
// them.
void DataAnalysisMgr::ZivadeEvt_PageView(const std::string& pageId) { SendFixed(W_PAGE_VIEW, {{"page", pageId}}); }

void DataAnalysisMgr::ZivadeEvt_Guide(int guideId, const std::string& type) {
    // The id goes in as an int, which ToEventParams keeps as a number. ZivadeEvt_LevelUp turns its
    // item_id into text first, so the same key can carry either kind, depending on the event.
    SendFixed(W_GUIDE, {{"item_id", guideId}, {"type", type}});
}

void DataAnalysisMgr::ZivadeEvt_CheckIn(int day, const std::string& scene) {
    SendFixed(W_CHECK_IN, {{"item_id", day}, {"source", scene}});
}

void DataAnalysisMgr::ZivadeEvt_SignUp(const std::string& type, int result, const std::string& description) {
    // The result is turned into text here, so a result of 1 is stored as "1" and stays text in
    // ToEventParams.
    SendFixed(W_SIGNUP, {{"type", type}, {"result", std::to_string(result)}, {"description", description}});
}

void DataAnalysisMgr::ZivadeEvt_CoinAquired(const std::string& type, double value, const std::string& source) {
    // The value stays a double, unlike in the tool events, whose callers pass it as text.
    SendFixed(W_COIN_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::ZivadeEvt_CoinUsed(const std::string& type, double value) {
    SendFixed(W_COIN_USED, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::ZivadeEvt_LevelUp(int value, const std::string& source) {
    SendFixed(W_LEVEL_UP, {{"item_id", std::to_string(value)}, {"source", source}});
}

void DataAnalysisMgr::ZivadeEvt_ToolAcquire(const std::string& type, const std::string& value,
                                            const std::string& source) {
    SendFixed(W_TOOL_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::ZivadeEvt_ToolUpdate(const std::string& type, const std::string& value) {
    SendFixed(W_TOOL_UPDATE, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::ZivadeEvt_ToolUse(const std::string& type, const std::string& value) {
    SendFixed(W_TOOL_USED, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::ZivadeEvt_ToolSold(const std::string& type, const std::string& value) {
    SendFixed(W_TOOL_SOLD, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::ZivadeEvt_StartPlay(const std::string& stageId) {
    SendFixed(W_START_PLAY, {{"item_id", stageId}});
}

void DataAnalysisMgr::ZivadeEvt_EndPlay(const std::string& stageId, GameResultType result, int time) {
    // The result is sent by its name, such as "fail", so renumbering the enumeration does not
    // change what is reported. The time stays an int, in whatever unit the caller uses.
    SendFixed(W_END_PLAY, {{"item_id", stageId}, {"result", ZivadeEvtDefine::NameOf(result)}, {"time", time}});
}

void DataAnalysisMgr::ZivadeEvt_Task(int taskId, GameResultType result, const std::string& des) {
    SendFixed(W_TASK,
              {{"item_id", std::to_string(taskId)}, {"result", ZivadeEvtDefine::NameOf(result)}, {"description", des}});
}

void DataAnalysisMgr::ZivadeEvt_ADRewardSceneShow(const std::string& scene) {
    SendFixed(W_ADSCENE_SHOW, {{"item_id", scene}});
}

void DataAnalysisMgr::ZivadeEvt_ADRewardRequest(const std::string& clickDesc) {
    SendFixed(w_ADREWARD_CLICK, {{"item_id", clickDesc}});
}

void DataAnalysisMgr::ZivadeEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                              PageClickType clickType, const std::string& target,
                                              const std::string& source) {
    SendFixed(W_PAGE_CLICK, {{"page", pageId},
                             {"description", description},
                             {"type", ZivadeEvtDefine::NameOf(clickType)},
                             {"target", target},
                             {"source", source}});
}

void DataAnalysisMgr::ZivadeEvt_UserLogin(const std::string& userId, const std::string& type, int resultType,
                                          const std::string& des) {
    // With enableAF off, the attribution tracker gets the user id from here. With it on, this
    // method gives the id to KestrumMgr alone.
    if (!SDKConfig::S()->dataAnalysisConfig.kestrumConfig.enableAF) {
        Platform::AttributionTracker::Get().SetCustomerId(userId);
    }
    // Both ids are set before the login event is sent, so that event already goes out under the
    // new user.
    KestrumMgr::S()->SetUserAppId(userId);
    SendFixed(W_LOG_IN, {{"type", type}, {"description", des}, {"result", std::to_string(resultType)}});
}

void DataAnalysisMgr::ZivadeEvt_UserLogout(const std::string& userId) {
    // This uses CustomEvent instead of SendFixed, so the map travels as a label inside an Arg.
    // Where ParamText spells it out, a user id of 42 reads "item_id=42".
    CustomEvent(W_LOGOUT, ObjectMap{{"item_id", userId}});
}

void DataAnalysisMgr::ZivadeEvt_WithdrawSuccess(const std::string& withdrawId, double value) {
    // The amount is sent as text, while the coin events send theirs as a double.
    SendFixed(W_WITHDRAW, {{"item_id", withdrawId}, {"value", Base::ToString(value)}});
}

void DataAnalysisMgr::ZivadeEvt_WithdrawFail(const std::string& withdrawId, const std::string& type,
                                             const std::string& desc) {
    SendFixed(W_WITHDRAW_FAIL, {{"item_id", withdrawId}, {"type", type}, {"description", desc}});
}

// This event and the three after it have no parameters, so the label keeps its default, an empty
// Arg.
void DataAnalysisMgr::ZivadeEvt_FinishGameMatch() { CustomEvent(W_GAME_MATCH); }

void DataAnalysisMgr::ZivadeEvt_OpenShare() { CustomEvent(W_SHARE_OPEN); }

void DataAnalysisMgr::ZivadeEvt_StartShare() { CustomEvent(W_SHARE_START); }

void DataAnalysisMgr::ZivadeEvt_FirstGetCoin() { CustomEvent(W_FIRST_GET_COINS); }

void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const Arg& label) {
    constexpr int kReservedIndex = 3;
    constexpr int kLastIndex = 11;
    // Index 3 lies inside the range tested next, so it needs its own test. The message says that
    // the backend already uses that event. Both tests log an error and send nothing.
    if (keyIndex == kReservedIndex) return Log::e("关键事件3不允许上报，已被后台占用");
    if (keyIndex < 1 || keyIndex > kLastIndex) return Log::e("index错误，找不到对应的关键事件");
    // The index becomes part of the event name: 4 gives "w_key_behavior4", while 0 and 12 have
    // been turned away above.
    CustomEvent(Format("w_key_behavior{0}", keyIndex), label);
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    // The marks must stay in ascending order, because binary_search relies on it.
    constexpr int kMarks[] = {1, 2, 3, 5, 10, 20, 30, 60, 120};
    // Only an exact match counts: 5 sends "life_time_minute_5", 4 sends nothing, and a mark that
    // the caller skips is not made up for later. Each mark has its own event name, so the
    // once-per-install guard lets each through once.
    if (std::ranges::binary_search(kMarks, minutes))
        CustomEventLifeCircleSingle(Format("life_time_minute_{0}", minutes));
}

}  // namespace Pellam
