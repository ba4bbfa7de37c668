/*
 * Turns enumeration values into the names sent with events, and counts player actions per type in
 * a static map shared by the whole program. An interval must be set for a type before its actions
 * are counted.
 */
#include "pellam/sdk/analytics/ZivadeEvtDefine.h"

#include "base/Numeric.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

std::string ZivadeEvtDefine::NameOf(GameResultType result) {
    if (result == GameResultType::uncompleted) return "uncompleted";
    // Every value not tested for ends as "success", so a new enumerator needs its own case.
    return result == GameResultType::fail ? "fail" : "success";
}

std::string ZivadeEvtDefine::NameOf(PageClickType type) {
    return type == PageClickType::to_func ? "to_func" : "to_page";
}

void ZivadeEvtDefine::SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    // A new entry starts with a count of 0; an existing one keeps its count unless cleanCount is
    // set.
    const auto [entry, isNew] = s_PlayerActions.try_emplace(type);
    if (!isNew) Log::w("same type has been set already, will update the interval: " + type);
    entry->second.interval = interval;
    if (cleanCount) entry->second.count = 0;
}

bool ZivadeEvtDefine::AddPlayerActionCount(const std::string& type, int count) {
    PlayerAction* action = FindAction(type);
    if (!action) return false;
    // Adding as double keeps the sum from overflowing int. Any excess is dropped: with interval 3
    // and count 2, adding 4 returns true and leaves 0.
    action->count = Base::ToInt(static_cast<double>(action->count) + count);
    if (action->count < action->interval) return false;
    action->count = 0;
    return true;
}

int ZivadeEvtDefine::GetActionIntervalFromType(const std::string& type) {
    const PlayerAction* action = FindAction(type);
    return action ? action->interval : 0;
}

ZivadeEvtDefine::PlayerAction* ZivadeEvtDefine::FindAction(const std::string& type) {
    const auto found = s_PlayerActions.find(type);
    if (found != s_PlayerActions.end()) return &found->second;
    Log::e("call ZivadeEvt_SetPlayerAction() to set interval first! error type: " + type);
    return nullptr;
}

}  // namespace Pellam
