/*
 * Supplies the triggers' parameter parsing and what they note when an event arrives. OnHeard
 * stores the latest scene or panel name, and isReady later compares it with the wanted one.
 */
#include "reserve/game/tutorial/guide/GameTriggers.h"

#include "pellam/kernel/EnumReflection.h"
#include "pellam/kernel/Helper.h"

namespace Torvane::Game {

void EnterSceneTrigger::SetParam(const Args& param) {
    if (param.empty()) return;
    // A name outside this range of scenes gives no value, which equals no scene.
    m_TarScene = EnumReflection<SceneEnum::Boots, SceneEnum::FpsMap01>::Find(GuideParam::Text(param, 0));
    if (!m_TarScene) Log::w("EnterSceneTrigger Init With Invalid Param.");
}

bool EnterSceneTrigger::OnHeard(const Args& /*args*/) {
    m_CurScene = SceneLogicMgr::S()->CurSceneEnum();
    return true;
}

bool UICloseTrigger::OnHeard(const Args& args) {
    // A close event without arguments keeps the last name but is still reported.
    if (!args.empty()) m_TempName = args[0].ToString();
    return true;
}

void TaskStartTrigger::SetParam(const Args& param) { m_NeedTaskId = Helper::String2Int(GuideParam::Text(param, 0)); }

void OneShotTrigger::Start(Listener l) {
    // Cleared before the base starts, so a restarted trigger waits for a new event.
    m_IsReady = false;
    LatchTrigger::Start(std::move(l));
}

}  // namespace Torvane::Game
