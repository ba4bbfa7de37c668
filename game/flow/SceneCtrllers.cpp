/*
 * Passes a scene's life on to its modules. A concrete controller calls Join from its OnCreate,
 * which fills the module list; the start, each update, the event registration and the destruction
 * then walk that same list. OnCreate therefore needs the described handles already filled in.
 */
#include "game/flow/SceneCtrllers.h"

#include "base/Console.h"
#include "engine/app/Time.h"
#include "engine/ui/Gestures.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/fx/GameCamMgr.h"

namespace Torvane::Game {

template <class Step>
void ModuleSceneCtrller::ForEachModule(Step step) {
    // A module's fault is its own: the others still run, and a scene change still ends.
    for (const Handle<IGameModule>& module : m_LstModules) {
        if (module) Base::Guarded([&] { step(*module); });
    }
}

void ModuleSceneCtrller::Join(SceneEnum type, std::initializer_list<Handle<IGameModule>> modules) {
    SceneLogicMgr::S()->RegisterSceneCtrller(this, type);
    GameCamMgr::S()->AdjustCamSize();
    Engine::Gestures::AddCamera(GameCamMgr::S()->gameplayCamera());
    m_LstModules = modules;
}

void ModuleSceneCtrller::RegisterEvts() { ForEachModule(std::mem_fn(&IGameModule::RegisterEvts)); }

void ModuleSceneCtrller::UnRegisterEvts() { ForEachModule(std::mem_fn(&IGameModule::UnRegisterEvts)); }

void ModuleSceneCtrller::OnStart() {
    // Set before the modules' Init, so that they still get their Clean when one of them fails to
    // start.
    m_Started = true;
    ForEachModule([this](IGameModule& module) { module.Init(this); });
}

void ModuleSceneCtrller::OnUpdate() {
    ForEachModule([](IGameModule& module) { module.Tick(Engine::Time::Delta()); });
}

void ModuleSceneCtrller::OnDestroy() {
    // A controller destroyed before its start never gave its modules Init, so they get no Clean
    // either.
    if (m_Started) ForEachModule(std::mem_fn(&IGameModule::Clean));
}

void SceneHomeCtrller::Describe(Engine::Fields<SceneHomeCtrller>& fields) {
    fields.Required("m_MapBattle", &SceneHomeCtrller::m_MapBattle);
}

void SceneHomeCtrller::OnCreate() { Join(SceneEnum::Home, {m_MapBattle}); }

void SceneFpsCtrller::Describe(Engine::Fields<SceneFpsCtrller>& fields) {
    fields.Optional("m_SceneType", &SceneFpsCtrller::m_SceneType);
    fields.Required("m_FpsBattle", &SceneFpsCtrller::m_FpsBattle);
}

// EntityMgr comes first, so in every step, cleaning included, it runs before the battle.
void SceneFpsCtrller::OnCreate() { Join(m_SceneType, {EntityMgr::S(), m_FpsBattle}); }

}  // namespace Torvane::Game
