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
    // As Component::Sleep and Component::Wake.
    void SetAsleep(Component& component, Hook hook, bool asleep);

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
    // The components whose hook of one kind runs in this frame: those that are started, running and awake, in the
    // order in which they started. It may change during its own pass, which then calls those that joined behind
    // the running one and skips those that left.
    class HookList {
    public:
        // Either does nothing if it is already so.
        void Add(Component& component);
        void Remove(const Component& component);
        template <class Call>
        void Run(Call call);

    private:
        struct Entry {
            std::uint64_t order;
            Component* component;
        };

        std::vector<Entry>::iterator Find(const Component& component);
        // In this pass, including the one that is running. They lie before m_Next.
        bool HasHadItsTurn(const Component& component) const;

        std::vector<Entry> m_Entries;
        bool m_Passing = false;
        std::size_t m_Next = 0;  // During a pass, the place of the next to call.
        std::uint64_t m_LastCalled = 0;
    };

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
    // Brings the component's places in the hook lists in line with its flags.
    void List(Component& component);
    template <class Call>
    void Broadcast(Call call);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_Objects;
    std::uint64_t m_LastId = 0;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene m_KeptScene{"Kept"};
    Scene* m_ActiveScene = nullptr;

    std::vector<Component*> m_Starting;
    // Some component that is waiting to start is dying; until then EndFrame spares the walk over them.
    bool m_StartingChanged = false;
    std::uint64_t m_Starts = 0;
    HookList m_Updating;
    HookList m_LateUpdating;
    RoutineRunner m_Routines;

    std::vector<DoomedObject> m_DoomedObjects;
    std::vector<Handle<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<Base::Tracked>> m_Graveyard;
};

}  // namespace Engine
