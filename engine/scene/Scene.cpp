/*
 * Opens, closes and searches scenes. Load makes its change during the call, while LoadAsync and
 * UnloadAsync hand theirs to SceneLoader as a function, which Advance runs some frames later; both
 * kinds of load end in Open. The searches for objects walk the roots of the loaded scenes and then
 * of the kept one, parents before children.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "base/Console.h"
#include "base/Format.h"
#include "base/StartTrace.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kFramesToLoad = 3;

std::shared_ptr<SceneAsset> FindSceneAsset(std::string_view name) {
    auto asset = Assets::Find<SceneAsset>(name);
    if (!asset) Base::Console::Error(Base::Format("The scene '{0}' can't be loaded", name));
    return asset;
}

void Open(const SceneAsset& asset, LoadMode mode) {
    const Base::StartTrace::Step step("scene {0}", asset.GetName());
    World& world = World::Get();
    // Taken before the new scene is added, so that a Single load doesn't remove that one as well.
    const std::vector<Scene*> earlier = world.GetScenes();
    Scene& scene = world.AddScene(asset.GetName());
    if (mode == LoadMode::Single) world.RemoveScenes(earlier);

    // The asset's root is only a container. The children of its clone become the scene's top-level
    // objects, and the emptied holder is destroyed. They are brought to life last and all
    // together, when each is in its final place in the tree.
    SceneObject& holder = world.Clone(*asset.GetRoot());
    const std::vector<SceneObject*> roots = holder.Children();
    for (SceneObject* root : roots) world.Attach(*root, nullptr, &scene);
    DestroyNow(&holder);
    world.BringToLife(roots);
}

template <class Test>
void CollectActive(SceneObject& object, const Test& test, std::vector<Handle<SceneObject>>& found) {
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActiveInHierarchy()) return;
    if (test(object)) found.emplace_back(&object);
    for (SceneObject* child : object.Children()) CollectActive(*child, test, found);
}

template <class Test>
std::vector<Handle<SceneObject>> FindActive(const Test& test) {
    std::vector<Handle<SceneObject>> found;
    for (const Handle<SceneObject>& root : Scenes::GetRoots()) CollectActive(*root, test, found);
    return found;
}

int CountSubtree(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountSubtree(*child);
    return count;
}

}  // namespace

SceneLoader& SceneLoader::Get() {
    static SceneLoader loader;
    return loader;
}

std::shared_ptr<SceneOperation> SceneLoader::Begin(std::function<void()> finish) {
    return m_Pending.emplace_back(Pending{std::make_shared<SceneOperation>(), std::move(finish)}).operation;
}

// Works on the front operation only, so one whose activation is held also holds up those behind
// it. With three frames to load, progress goes 0.3, 0.6, 0.9, and the fourth call is the first
// that can finish it.
void SceneLoader::Advance() {
    if (m_Pending.empty()) return;
    Pending& next = m_Pending.front();
    if (next.frames < kFramesToLoad) {
        next.operation->m_Progress =
            SceneOperation::kReadyProgress * (static_cast<float>(++next.frames) / kFramesToLoad);
    } else if (next.operation->m_AllowActivation) {
        // Moved out of the queue before `finish` runs: that may bring components to life which
        // call Begin, and `next` would not survive a change of the vector.
        const Pending ready = std::move(next);
        m_Pending.erase(m_Pending.begin());
        Base::Guarded(ready.finish);
        // The result of `finish` isn't looked at. The operation counts as done either way, so that
        // nobody waits for it forever.
        ready.operation->m_Progress = 1;
        ready.operation->m_Done = true;
    }
}

namespace Scenes {

bool Exists(std::string_view name) {
    return std::ranges::any_of(Assets::List(SceneAsset::kKind),
                               [name](const std::string& scene) { return Base::EqualsIgnoreCase(scene, name); });
}

bool Load(std::string_view name, LoadMode mode) {
    const auto asset = FindSceneAsset(name);
    if (asset) Open(*asset, mode);
    return asset != nullptr;
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode) {
    const auto asset = FindSceneAsset(name);
    // The function shares ownership of the asset, which therefore stays in memory until the scene
    // is opened.
    return asset ? SceneLoader::Get().Begin([asset, mode] { Open(*asset, mode); }) : nullptr;
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) {
    // Asked now and again when the operation runs, since scenes can go in between. If two scenes
    // are loaded and both are asked to unload, the first goes, and the second operation finds
    // itself with the last scene and leaves it, yet still ends as done.
    const auto canUnload = [scene = Find(name)] {
        return scene && World::Get().GetScenes().size() > 1 ? scene.Get() : nullptr;
    };
    if (!canUnload()) return nullptr;
    return SceneLoader::Get().Begin([canUnload] {
        if (Scene* scene = canUnload()) World::Get().RemoveScenes({scene});
    });
}

Handle<Scene> Find(std::string_view name) {
    for (Scene* scene : World::Get().GetScenes()) {
        if (Base::EqualsIgnoreCase(scene->GetName(), name)) return scene;
    }
    return {};
}

Handle<Scene> GetActive() { return &World::Get().GetActiveScene(); }

void SetActive(Handle<Scene> scene) { World::Get().SetActiveScene(*scene); }

std::vector<Handle<SceneObject>> GetRoots() {
    std::vector<Scene*> scenes = World::Get().GetScenes();
    scenes.push_back(&World::Get().GetKeptScene());
    std::vector<Handle<SceneObject>> roots;
    for (const Scene* scene : scenes) std::ranges::copy(scene->GetRoots(), std::back_inserter(roots));
    return roots;
}

// "/Canvas/Title" loses its slash and is split at index 6: active objects without a parent named
// "Canvas" are gathered, and each is searched for "Title" until one leads to an active object.
// Find ignores whether objects are active, which is why its result is tested here.
Handle<SceneObject> FindObject(std::string_view path) {
    const bool topLevel = path.starts_with('/');
    if (topLevel) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const auto isFirstStep = [&](const SceneObject& object) {
        return object.GetName() == path.substr(0, slash) && !(topLevel && object.Parent());
    };
    for (const Handle<SceneObject>& first : FindActive(isFirstStep)) {
        const Handle<SceneObject> found = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
        if (found && found->IsActiveInHierarchy()) return found;
    }
    return {};
}

std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.HasTag(tag); });
}

// Unlike the searches, this counts inactive objects too.
int CountObjects() {
    int count = 0;
    for (const Handle<SceneObject>& root : GetRoots()) count += CountSubtree(*root);
    return count;
}

}  // namespace Scenes
}  // namespace Engine
