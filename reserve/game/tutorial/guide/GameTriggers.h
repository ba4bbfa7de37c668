#pragma once

// Kept in reserve: part of the game's side of the framework's guide engine, which nothing in the game starts. The
// tutorial that players meet is TestGuideMgr's.

#include <optional>
#include <string>

#include "game/Common.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/events/EventID.h"
#include "reserve/pellam/guide/GuideTriggers.h"

namespace Torvane::Game {

// Ready while the scene that it last saw is the one it names; never, if that is no scene. It starts on Boots.
class EnterSceneTrigger final : public BusTrigger {
public:
    EnterSceneTrigger() : BusTrigger({EventID::OnSceneLoaded, EngineEventID::OnPanelUpdate}) {}

    bool isReady() override { return m_CurScene == m_TarScene; }
    void SetParam(const Args& param) override;

protected:
    bool OnHeard(const Args& args) override;

private:
    SceneEnum m_CurScene = SceneEnum::Boots;
    std::optional<SceneEnum> m_TarScene = SceneEnum::Boots;
};

// Ready while the panel that closed last is the one it names.
class UICloseTrigger final : public BusTrigger {
public:
    UICloseTrigger() : BusTrigger({EventID::OnPanelClose}, AtStart::Report) {}

    bool isReady() override { return !m_TempName.empty() && m_TempName == m_PanelName; }
    void SetParam(const Args& param) override { m_PanelName = GuideParam::Text(param, 0); }

protected:
    bool OnHeard(const Args& args) override;

private:
    std::string m_PanelName;
    std::string m_TempName;
};

// Base of a trigger that is never ready: its event only makes the engine look again.
class NudgeTrigger : public BusTrigger {
public:
    bool isReady() override { return false; }

protected:
    using BusTrigger::BusTrigger;
};

class ExpMaxTrigger final : public NudgeTrigger {
public:
    ExpMaxTrigger() : NudgeTrigger({EventID::UpdateExpGuide}, AtStart::Report) {}
};

class TaskCompleteTrigger final : public NudgeTrigger {
public:
    TaskCompleteTrigger() : NudgeTrigger({EventID::TaskStateChanged}, AtStart::Report) {}
};

class TaskStartTrigger final : public NudgeTrigger {
public:
    TaskStartTrigger() : NudgeTrigger({EventID::OnTaskAdd}) {}

    int needTaskId() const { return m_NeedTaskId; }
    void SetParam(const Args& param) override;

private:
    int m_NeedTaskId = 0;
};

// Base of a trigger that is ready, and reports, from the first of its events after each start.
class OneShotTrigger : public LatchTrigger {
public:
    void Start(Listener l) override;

protected:
    using LatchTrigger::LatchTrigger;

    bool OnHeard(const Args& /*args*/) override { return !std::exchange(m_IsReady, true); }
};

class CheckBtnEnableTrigger final : public OneShotTrigger {
public:
    CheckBtnEnableTrigger() : OneShotTrigger(EventID::UnLockPicBtn) {}
};

class GuidePropertyCompleteTrigger final : public OneShotTrigger {
public:
    GuidePropertyCompleteTrigger() : OneShotTrigger(EventID::OnGuidePropertyComplete) {}
};

class LevelBeginTrigger final : public LatchTrigger {
public:
    LevelBeginTrigger() : LatchTrigger(EventID::OnLevelBegin) {}
};

class BoosterTrigger final : public LatchTrigger {
public:
    BoosterTrigger() : LatchTrigger(EventID::OnFindBooster) {}
};

}  // namespace Torvane::Game
