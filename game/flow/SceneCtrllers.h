#pragma once

#include <vector>

#include "game/core/scenes/SceneLogicMgr.h"

namespace Torvane::Game {

// Drives the modules of a gameplay scene through its life, always in the order of its list.
class ModuleSceneCtrller : public Engine::Component, public ISceneCtrller {
public:
    void RegisterEvts();
    void UnRegisterEvts();

protected:
    // For OnCreate: announces the controller, sets up the scene's camera and takes the modules.
    void Join(SceneEnum type, std::initializer_list<Handle<IGameModule>> modules);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    template <class Step>
    void ForEachModule(Step step);

    std::vector<Handle<IGameModule>> m_LstModules;
    bool m_Started = false;
};

class SceneHomeCtrller final : public ModuleSceneCtrller {
public:
    static void Describe(Engine::Fields<SceneHomeCtrller>& fields);

private:
    void OnCreate() override;

    Handle<IGameModule> m_MapBattle;
};

class SceneFpsCtrller final : public ModuleSceneCtrller {
public:
    static void Describe(Engine::Fields<SceneFpsCtrller>& fields);

private:
    void OnCreate() override;

    SceneEnum m_SceneType = SceneEnum::FpsMap01;
    Handle<IGameModule> m_FpsBattle;
};

// The boot scene has no modules to drive.
class SceneBootsCtrller final : public Engine::Component, public ISceneCtrller {};

// Keeps a UI root that was placed in a scene for the rest of the run.
class UIRootMgr final : public TMonoSingleton<UIRootMgr> {
public:
    static void Describe(Engine::Fields<UIRootMgr>& fields) { fields.Optional("m_PanelRoot", &UIRootMgr::m_PanelRoot); }

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }

    Handle<SceneObject> m_PanelRoot;
};

}  // namespace Torvane::Game
