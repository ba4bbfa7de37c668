#pragma once

#include <map>
#include <memory>

#include "game/core/scenes/IGameModule.h"
#include "game/enums/Define.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Torvane::Game {

// Each is named like its scene in the content.
enum class SceneEnum { Boots, Home, FpsMap01 };

constexpr auto EnumNames(SceneEnum) { return Define::NameInOrder<SceneEnum>("Boots", "Home", "FpsMap01"); }

// What the game does on entering and leaving one scene. It outlives the scene.
class ISceneBase {
public:
    virtual ~ISceneBase() = default;

    virtual void OnSceneCtrllerInited(Handle<ISceneCtrller> /*ctrller*/) {}
    // Once its scene has begun to load behind the loading screen: the time to get ready what its first frame will
    // draw. It changes nothing that the game sees.
    virtual void OnSceneLoading() {}
    virtual void OnSceneLoaded(const Args& args) = 0;
    virtual void OnSceneReset() {}
    virtual void OnSceneTick(float /*deltaTime*/) {}
    virtual void OnSceneClean() {}
};

// Changes scenes behind the loading screen, and tells each scene's logic when it is entered and left.
class SceneLogicMgr final : public TMonoSingleton<SceneLogicMgr> {
public:
    // Starts in the boot scene, whose logic moves on to Home. The logic of each scene is handed in, since it opens
    // the panels and the world of that scene, which all build on this.
    void Init(std::map<SceneEnum, std::shared_ptr<ISceneBase>> scenes);

    // Dropped while another change is under way. The change begins with a pause in game time, so time must be running.
    void ChangeScene(SceneEnum type, bool additive = false, const Args& args = {});
    // Makes the scene current and runs its logic.
    void DoSceneLogic(SceneEnum type, const Args& args);
    void RegisterSceneCtrller(Handle<ISceneCtrller> ctrller, SceneEnum type);
    void CleanCurrentScene();
    // Unloads the scene that LastSceneEnum names, and then runs the logic of `nextType`.
    Engine::Routine UnloadAdditiveLevelScene(SceneEnum nextType, Args args);

    SceneEnum CurSceneEnum() const { return m_CurSceneEnum; }
    SceneEnum LastSceneEnum() const { return m_LastSceneEnum; }
    // Null before Init.
    const std::shared_ptr<ISceneBase>& CurScene() const { return m_CurScene; }
    bool isLoading() const { return m_Loading; }

private:
    void OnUpdate() override;
    Engine::Routine Load(SceneEnum type, bool additive, Args args);

    SceneEnum m_CurSceneEnum = SceneEnum::Boots;
    SceneEnum m_LastSceneEnum = SceneEnum::Boots;
    std::shared_ptr<ISceneBase> m_CurScene;
    std::map<SceneEnum, std::shared_ptr<ISceneBase>> m_DicScenes;
    bool m_Loading = false;
};

}  // namespace Torvane::Game
