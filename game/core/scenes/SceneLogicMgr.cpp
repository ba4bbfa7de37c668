/*
 * Takes the game from one scene to the next behind a loading screen. ChangeScene opens the screen,
 * and Load then cleans the old scene, loads the new one in the background and holds it back until
 * a counter has run full. DoSceneLogic makes the new scene current and hands it the arguments,
 * after which OnUpdate ticks it each frame.
 */
#include "game/core/scenes/SceneLogicMgr.h"

#include "base/Console.h"
#include "base/StartTrace.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/UIID.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

// Long enough for the loading screen to cover the old scene.
constexpr float kCoverSeconds = 0.5f;
// A counter chases the load's progress at this pace, so that the loading screen never just flickers.
constexpr int kPercentPerFrame = 2;
constexpr int kAllPercent = 100;
// Progress from here on counts as full, and only a full target lets the scene activate.
constexpr float kLoadedProgress = 0.85f;

}  // namespace

void SceneLogicMgr::Init(std::map<SceneEnum, std::shared_ptr<ISceneBase>> scenes) {
    m_DicScenes = std::move(scenes);
    // Set beforehand so that DoSceneLogic records Boots as the last scene too.
    m_CurSceneEnum = SceneEnum::Boots;
    DoSceneLogic(SceneEnum::Boots, {});
}

void SceneLogicMgr::ChangeScene(SceneEnum type, bool additive, const Args& args) {
    // A request made during a load is dropped; the flag stays set until Load has finished.
    if (std::exchange(m_Loading, true)) return;
    UIMgr::S()->OpenTopPanel(UIID::LoadingPanel,
                             {this, [=, this](Handle<AbstractPanel>) { StartRoutine(Load(type, additive, args)); }});
}

// The arguments are taken by value because the routine outlives the call that starts it.
Engine::Routine SceneLogicMgr::Load(SceneEnum type, bool additive, Args args) {
    Base::StartTrace::Mark("the loading screen is open");
    co_await Engine::Seconds{kCoverSeconds};
    Base::StartTrace::Mark("the loading screen has covered the scene");
    // A fault on the way out must not leave the player behind the loading screen.
    Base::Guarded([this] { CleanCurrentScene(); });

    const std::string_view name = Define::NameOf(type);
    const auto load = Engine::Scenes::LoadAsync(name, additive ? Engine::LoadMode::Additive : Engine::LoadMode::Single);
    if (!load) co_return Engine::App::Abort(Format("The scene {0} can't be loaded.", name));
    load->SetAllowActivation(false);
    if (const auto found = m_DicScenes.find(type); found != m_DicScenes.end())
        Base::Guarded([&found] { found->second->OnSceneLoading(); });
    bool isFull = false;
    for (int counter = 0; !load->IsDone();) {
        const float progress = load->GetProgress();
        const int target = progress < kLoadedProgress ? static_cast<int>(progress * kAllPercent) : kAllPercent;
        // The counter stops once it has passed the target: progress of 0.5 gives 50, and it waits
        // at 52. Even an instant load counts for 51 frames, from 0 to 102, before activation is
        // allowed.
        if (counter <= target) {
            counter += kPercentPerFrame;
        } else if (target == kAllPercent) {
            // This branch runs every frame until the load is done, but the mark is made once.
            if (!std::exchange(isFull, true)) Base::StartTrace::Mark("the counter is full");
            load->SetAllowActivation(true);
        }
        co_await Engine::EndOfFrame{};
    }
    Engine::Scenes::SetActive(Engine::Scenes::Find(name));
    // Cleared before the scene's own logic runs, so that OnSceneLoaded can ask for another change.
    m_Loading = false;
    DoSceneLogic(type, args);
}

Engine::Routine SceneLogicMgr::UnloadAdditiveLevelScene(SceneEnum nextType, Args args) {
    CleanCurrentScene();
    const auto unload = Engine::Scenes::UnloadAsync(Define::NameOf(m_LastSceneEnum));
    while (unload && !unload->IsDone()) co_await Engine::EndOfFrame{};
    DoSceneLogic(nextType, args);
}

void SceneLogicMgr::DoSceneLogic(SceneEnum type, const Args& args) {
    m_LastSceneEnum = std::exchange(m_CurSceneEnum, type);
    const auto found = m_DicScenes.find(type);
    if (found == m_DicScenes.end()) return;
    m_CurScene = found->second;
    const Base::StartTrace::Step step("scene logic {0}", Define::NameOf(type));
    m_CurScene->OnSceneLoaded(args);
}

void SceneLogicMgr::RegisterSceneCtrller(Handle<ISceneCtrller> ctrller, SceneEnum type) {
    const auto found = m_DicScenes.find(type);
    // Looked up by type, since m_CurScene is still the old scene until DoSceneLogic runs.
    if (found != m_DicScenes.end()) found->second->OnSceneCtrllerInited(ctrller);
}

void SceneLogicMgr::CleanCurrentScene() {
    if (m_CurScene) m_CurScene->OnSceneClean();
}

void SceneLogicMgr::OnUpdate() {
    // There is nothing to tick until DoSceneLogic has found a first scene.
    if (m_CurScene) m_CurScene->OnSceneTick(Engine::Time::Delta());
}

}  // namespace Torvane::Game
