#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

class ResLoader;

// Loads scenes, built in or from a bundle, holding the bundle for as long as the load takes. Each load releases what
// the one before it held. A failure is logged, and answered with false.
class SceneMgr final : public TMonoSingleton<SceneMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/SceneMgr";

    using LoadCallback = Run<const std::string& /*sceneName*/, bool /*success*/>;
    using Mode = Engine::LoadMode;

    bool LoadBuildInSceneSync(const std::string& sceneName, Mode mode = Mode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback callback = {}, Mode mode = Mode::Single);
    // A scene that the catalogue doesn't know is refused before anything is released.
    bool LoadABSceneFromSync(const std::string& sceneName, Mode mode = Mode::Single);
    void LoadABSceneAsync(const std::string& sceneName, LoadCallback callback = {}, Mode mode = Mode::Single);

    // Empty when the catalogue doesn't know the scene.
    static std::string GetSceneAssetBundleName(const std::string& sceneName);
    static bool AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader);
    void UnloadSceneAssetBundle(const std::string& sceneName);

private:
    // Replaces the current loader by one that has the scene's bundle queued.
    bool QueueSceneBundle(const std::string& sceneName);
    Engine::Routine LoadSceneAsync(std::string sceneName, LoadCallback callback, Mode mode, bool abMode);

    std::shared_ptr<ResLoader> m_CurrentLoader;
};

}  // namespace Pellam
