#pragma once

#include <memory>
#include <vector>

#include "game/flow/SceneCtrllers.h"

namespace Engine {
class SpriteAtlas;
}  // namespace Engine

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
    // Makes ready what the home's first frame draws with while the loading screen waits (see Engine::PrepareAhead).
    void OnSceneLoading() override;
    void OnSceneLoaded(const Args& args) override;
    void OnSceneClean() override;

private:
    Handle<SceneHomeCtrller> m_Ctrller;
    // Until the home's panels hold them: decoded again, they would be new textures, which nobody uploaded.
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_FirstAtlases;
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
