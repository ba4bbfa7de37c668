#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// A named set of top-level objects that are loaded and unloaded together.
class Scene final : public Base::Tracked {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }
    std::vector<Handle<SceneObject>> GetRoots() const { return {m_Roots.begin(), m_Roots.end()}; }

private:
    friend class SceneObject;
    friend class World;

    std::string m_Name;
    std::vector<SceneObject*> m_Roots;
};

enum class LoadMode { Single, Additive };

// A load or unload that takes a fixed number of frames. Scenes change at the start of a frame, so the new scene's
// components start and update before that frame is drawn.
class SceneOperation : public AsyncOperation {
public:
    // The progress at which a load waits for as long as its activation is held.
    static constexpr float kReadyProgress = 0.9f;

    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Progress; }
    void SetAllowActivation(bool allow) { m_AllowActivation = allow; }

private:
    friend class SceneLoader;

    float m_Progress = 0;
    bool m_Done = false;
    bool m_AllowActivation = true;
};

// The loaded scenes. There is always an active one, which receives new top-level objects.
namespace Scenes {

bool Exists(std::string_view name);
// An unknown or damaged scene is logged as an error and changes nothing; these then give false or null.
bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
// Null when no such scene is loaded, or it is the only one.
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

Handle<Scene> Find(std::string_view name);
Handle<Scene> GetActive();
void SetActive(Handle<Scene> scene);

// The top-level objects of every scene, and then those kept across scenes.
std::vector<Handle<SceneObject>> GetRoots();
// The first active object with this name, or with this path below it: "Canvas/Title". A leading "/" asks for a
// top-level one.
Handle<SceneObject> FindObject(std::string_view path);
std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag);
// All that exist, templates' originals aside.
int CountObjects();

template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> result;
    for (const Handle<SceneObject>& root : GetRoots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        for (const Handle<T>& found : root->GetComponentsInChildren<T>(inactive)) result.push_back(found);
    }
    return result;
}

template <class T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Handle<T>> all = FindComponents<T>(inactive);
    return all.empty() ? Handle<T>() : all.front();
}

}  // namespace Scenes
}  // namespace Engine
