/*
 * Loads scenes through the engine and, for a scene from a bundle, keeps that bundle in
 * m_CurrentLoader meanwhile. A bundle load queues the bundle in a new loader, loads it, then loads
 * the scene and releases the bundle by name. A built-in load clears the current loader first and
 * needs no bundle. Both asynchronous ways end in LoadSceneAsync, which reports to the callback.
 */
#include "pellam/resources/SceneMgr.h"

#include "pellam/resources/ResLoader.h"
#include "pellam/resources/catalogue/AssetDataTable.h"

namespace Pellam {

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, Mode mode) {
    ResLoader::RecycleAndClear(m_CurrentLoader);
    const bool loaded = Engine::Scenes::Load(sceneName, mode);
    if (!loaded) Log::e("SceneManager LoadBuildInSceneSysn Failed! SceneName:{0}", sceneName);
    return loaded;
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback callback, Mode mode) {
    ResLoader::RecycleAndClear(m_CurrentLoader);
    StartRoutine(LoadSceneAsync(sceneName, std::move(callback), mode, false));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, Mode mode) {
    if (!QueueSceneBundle(sceneName)) return false;
    m_CurrentLoader->LoadSync();
    const bool loaded = Engine::Scenes::Load(sceneName, mode);
    if (!loaded) Log::e("SceneManager LoadABSceneFromSync Failed! SceneName:{0}", sceneName);
    UnloadSceneAssetBundle(sceneName);
    return loaded;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, LoadCallback callback, Mode mode) {
    if (!QueueSceneBundle(sceneName)) return callback(sceneName, false);
    // The lambda holds copies of the name and callback, because it may run after this method has
    // returned and its parameters are gone.
    m_CurrentLoader->LoadAsync({this, [=, this] { StartRoutine(LoadSceneAsync(sceneName, callback, mode, true)); }});
}

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) {
    return AssetDataTable::S()->FindBundleOfAsset(sceneName);
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (bundle.empty()) return false;
    loader.Add2Load(bundle);
    return true;
}

void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    if (m_CurrentLoader) m_CurrentLoader->ReleaseRes(GetSceneAssetBundleName(sceneName));
}

bool SceneMgr::QueueSceneBundle(const std::string& sceneName) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    const bool queued = AddSceneAB2Loader(sceneName, *loader);
    // The old loader goes only now, so that bundles which both scenes need stay open.
    if (queued) std::swap(loader, m_CurrentLoader);
    // After the swap this is the previous loader. If nothing was queued it is the new one, and
    // m_CurrentLoader stays as it was.
    ResLoader::RecycleAndClear(loader);
    return queued;
}

// Takes the name by value: the routine goes on after its caller has returned, when a reference
// could dangle.
Engine::Routine SceneMgr::LoadSceneAsync(std::string sceneName, LoadCallback callback, Mode mode, bool abMode) {
    const std::shared_ptr<Engine::SceneOperation> operation = Engine::Scenes::LoadAsync(sceneName, mode);
    if (operation) {
        co_await operation;
    } else {
        Log::e("SceneManager {0} Not Done! SceneName:{1}",
               std::string_view(abMode ? "LoadABSceneAsync" : "LoadBuindInSceneAsync"), sceneName);
    }
    // Comes before the callback, which may start the next load and so replace m_CurrentLoader. It
    // also runs when the scene failed to load.
    if (abMode) UnloadSceneAssetBundle(sceneName);
    callback(sceneName, operation != nullptr);
}

}  // namespace Pellam
