#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace Engine {

// The memory of every scene, object and component, and the one place that runs their hooks. It is internal to the
// engine. Nothing it holds is freed before EndFrame, which is why it may keep raw pointers while hooks run.
class World {
public:
    static World& Get();

    // Making and placing

    // An object in no scene, which is inactive until it is attached to one.
    SceneObject& NewObject(std::string name);
    // Runs no hook.
    Component& NewComponent(SceneObject& object, const ComponentClass& type);
    // A copy in no scene, whose hooks haven't run.
    SceneObject& Clone(const SceneObject& original);
    // Puts the object last under the parent, or with no parent at the top of the scene. Runs no hook.
    void Attach(SceneObject& object, SceneObject* parent, Scene* scene);
    // Runs OnLoaded through the new subtrees, and then the hooks of those that are active.
    void BringToLife(std::span<SceneObject* const> roots);
    // OnLoaded alone, for a template's original. An exception reaches the caller.
    void Prepare(SceneObject& root);

    // Recomputes what is active at and below these objects, and runs the hooks of what changed.
    void RefreshActive(std::span<SceneObject* const> roots);
    // Brings one component's hooks in line with its flags.
    void Sync(Component& component);
    void NotifyParentChanged(SceneObject& root);

    // Destroying

    void DestroyNow(std::span<SceneObject* const> roots);
    void DestroyNow(Component& component);
    void DestroyLater(Handle<SceneObject> object, std::optional<double> gameSeconds = {});
    void DestroyLater(Handle<Component> component) { m_DoomedComponents.push_back(component); }
    // A component has nothing to do in updates or late updates, and leaves those lists at the end of the frame.
    void NoteIdleHook() { m_ListsChanged = true; }

    // Scenes

    Scene& AddScene(std::string name);
    // All their objects' hooks run before any handle goes null. At least one scene must remain.
    void RemoveScenes(std::vector<Scene*> scenes);
    std::vector<Scene*> GetScenes() const;
    Scene& GetKeptScene() { return m_KeptScene; }
    Scene& GetActiveScene() { return *m_ActiveScene; }
    void SetActiveScene(Scene& scene) { m_ActiveScene = &scene; }

    // The frame

    RoutineRunner& GetRoutines() { return m_Routines; }
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    // Carries out the frame's Destroy calls and frees what was destroyed.
    void EndFrame();
    // Destroys everything that is in a scene.
    void Clear();

private:
    struct DoomedObject {
        Handle<SceneObject> object;
        std::optional<double> gameSeconds;
    };
    class CloneMap;

    World();

    static void Detach(SceneObject& object);
    static void ListComponents(const SceneObject& root, std::vector<Component*>& components);
    static void MarkDying(SceneObject& object, std::vector<SceneObject*>& objects, std::vector<Component*>& components);
    SceneObject& CloneShape(const SceneObject& original, CloneMap& map);
    void SpreadActive(SceneObject& object, std::vector<Component*>& changed);
    void RunDeathHooks(std::span<Component* const> components);
    void StopRoutines(Component& component);
    template <class Hook>
    void Broadcast(Hook hook);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_Objects;
    std::uint64_t m_LastId = 0;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene m_KeptScene{"Kept"};
    Scene* m_ActiveScene = nullptr;

    std::vector<Component*> m_Starting;
    std::vector<Component*> m_Updating;
    std::vector<Component*> m_LateUpdating;
    // Some component on the lists above is dying or has left them; until then EndFrame spares the walk over them.
    bool m_ListsChanged = false;
    RoutineRunner m_Routines;

    std::vector<DoomedObject> m_DoomedObjects;
    std::vector<Handle<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<Base::Tracked>> m_Graveyard;
};

}  // namespace Engine
