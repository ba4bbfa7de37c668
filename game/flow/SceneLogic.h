#pragma once

#include "game/flow/SceneCtrllers.h"

namespace Torvane::Game {

// The boot scene is left as soon as gameplay starts.
class SceneBoots final : public ISceneBase {
public:
    void OnSceneLoaded(const Args& args) override;
};

// Opens the idle screen, and the two panels that then stay through every battle: the world's UI and the top bar.
class SceneHome final : public ISceneBase {
public:
    void OnSceneCtrllerInited(Handle<ISceneCtrller> ctrller) override { m_Ctrller = ctrller.As<SceneHomeCtrller>(); }
    void OnSceneLoaded(const Args& args) override;
    void OnSceneClean() override;

private:
    Handle<SceneHomeCtrller> m_Ctrller;
};

// The battle opens its own panels; this closes whichever are left.
class SceneFps final : public ISceneBase {
public:
    void OnSceneCtrllerInited(Handle<ISceneCtrller> ctrller) override { m_Ctrller = ctrller.As<SceneFpsCtrller>(); }
    void OnSceneLoaded(const Args& args) override;
    void OnSceneClean() override;

private:
    Handle<SceneFpsCtrller> m_Ctrller;
};

}  // namespace Torvane::Game
