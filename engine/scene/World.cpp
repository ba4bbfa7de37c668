/*
 * Owns the objects and scenes and drives the life of every component through its hooks. New
 * objects are built inactive and attached, and then BringToLife loads them and spreads the active
 * flags, while Sync turns each change of state into OnCreate, OnEnable or OnDisable. RunStarts
 * gives each waiting component its start order, which places it in the sorted update lists.
 * Destruction runs hooks first, then detaches, then moves the memory to a graveyard that EndFrame
 * empties, so raw pointers gathered for a round of hooks outlast what those hooks destroy.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/app/Time.h"

namespace Engine {

using Base::Guarded;

// Pairs each object and component of an original with its copy. Most copies are small and many are made at once,
// so the pairs lie in one sorted array rather than in a node each.
class World::CloneMap final : public Remapper {
public:
    void Add(const Base::Tracked& original, Base::Tracked& copy) { m_Copies.emplace_back(&original, &copy); }
    // Once every pair is added, and before the first Map.
    void Seal() { std::ranges::sort(m_Copies, std::less<>(), &Pair::first); }

    Handle<Base::Tracked> Map(const Handle<Base::Tracked>& original) const override {
        const Base::Tracked* target = original.Get();
        const auto found = std::ranges::lower_bound(m_Copies, target, std::less<>(), &Pair::first);
        // What has no copy maps to itself, so a reference that leads out of the subtree keeps its
        // target, and a null one stays null.
        return found != m_Copies.end() && found->first == target ? found->second : original;
    }

    std::vector<std::pair<Component*, Component*>> components;

private:
    using Pair = std::pair<const Base::Tracked*, Base::Tracked*>;

    std::vector<Pair> m_Copies;
};

// Never destroyed: a template held by a static may outlive any other order of destruction.
World& World::Get() {
    static World* const world = new World;
    return *world;
}

World::World() { m_ActiveScene = &AddScene(""); }

// The object belongs to no parent or scene yet and is inactive, so no hook runs until it is
// attached and its active state is refreshed.
SceneObject& World::NewObject(std::string name) {
    // The constructor is private, and make_unique could not reach it.
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    object.m_Name = std::move(name);
    object.m_Id = ++m_LastId;
    m_Objects.emplace(&object, std::move(owned));
    return object;
}

Component& World::NewComponent(SceneObject& object, const ComponentClass& type) {
    std::unique_ptr<Component> component = type.create();
    component->m_Object = &object;
    component->m_Class = &type;
    object.MarkRestructured();
    return *object.m_Components.emplace_back(std::move(component));
}

// Fields are copied only after the whole shape exists and the map is sealed. A reference from the
// first child to the last one could not be mapped earlier. The copy comes back unattached and with
// no hook run.
SceneObject& World::Clone(const SceneObject& original) {
    CloneMap map;
    SceneObject& copy = CloneShape(original, map);
    map.Seal();
    for (const auto& [from, to] : map.components)
        from->GetClass().fields().Copy(from->GetFieldBase(), to->GetFieldBase(), map);
    return copy;
}

// The object's own active flag is copied but not its state in the hierarchy, which stays false.
// That difference is what later makes SpreadActive report the copy's components as changed.
SceneObject& World::CloneShape(const SceneObject& original, CloneMap& map) {
    SceneObject& copy = NewObject(original.m_Name);
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Position = original.m_Position;
    copy.m_Rotation = original.m_Rotation;
    copy.m_Scale = original.m_Scale;
    map.Add(original, copy);
    // Pools make hundreds of small copies at once, where growing these one by one would take most of the allocations.
    copy.m_Components.reserve(original.m_Components.size());
    copy.m_Children.reserve(original.m_Children.size());

    for (const auto& component : original.m_Components) {
        Component& twin = NewComponent(copy, component->GetClass());
        twin.m_Enabled = component->m_Enabled;
        map.Add(*component, twin);
        map.components.emplace_back(component.get(), &twin);
    }
    for (const SceneObject* child : original.m_Children) Attach(CloneShape(*child, map), &copy, nullptr);
    return copy;
}

void World::Detach(SceneObject& object) {
    // Siblings is asked while the parent and scene are still set, since they tell which list holds
    // the object.
    if (std::vector<SceneObject*>* siblings = object.Siblings()) std::erase(*siblings, &object);
    if (object.m_Parent) object.m_Parent->MarkRestructured();
    object.m_Parent = nullptr;
    object.m_Scene = nullptr;
}

// Puts the object last among its new siblings. Cycles are not checked here and active flags are
// not touched; both are up to the caller. With neither parent nor scene the object stands alone.
void World::Attach(SceneObject& object, SceneObject* parent, Scene* scene) {
    Detach(object);
    object.m_Parent = parent;
    // A child never stores a scene, even if one is passed, so a scene pointer marks a top-level
    // object.
    object.m_Scene = parent ? nullptr : scene;
    if (std::vector<SceneObject*>* siblings = object.Siblings()) siblings->push_back(&object);
    if (parent) parent->MarkRestructured();
    object.MarkMoved();
}

// Lists an object's own components before those of its children, and so sets the order of hooks.
// Callers run hooks from this list and not from the live ones, which a hook may change.
void World::ListComponents(const SceneObject& root, std::vector<Component*>& components) {
    for (const auto& component : root.m_Components) components.push_back(component.get());
    for (const SceneObject* child : root.m_Children) ListComponents(*child, components);
}

void World::Prepare(SceneObject& root) {
    std::vector<Component*> components;
    ListComponents(root, components);
    // Not guarded, unlike in BringToLife: an exception ends the loop and reaches the caller, so
    // that a template can fail to build.
    for (Component* component : components) component->OnLoaded();
}

void World::BringToLife(std::span<SceneObject* const> roots) {
    std::vector<Component*> components;
    for (const SceneObject* root : roots) ListComponents(*root, components);
    // Every OnLoaded, under all the roots, comes before the first OnCreate or OnEnable.
    for (Component* component : components) Guarded([component] { component->OnLoaded(); });
    RefreshActive(roots);
}

void World::NotifyParentChanged(SceneObject& root) {
    std::vector<Component*> components;
    ListComponents(root, components);
    for (Component* component : components) {
        // Tested just before each call, because an earlier hook may have destroyed this component.
        if (!component->m_Dying) Guarded([component] { component->OnParentChanged(); });
    }
}

// All flags are set before any hook runs, so that each hook sees the whole change.
void World::RefreshActive(std::span<SceneObject* const> roots) {
    std::vector<Component*> changed;
    for (SceneObject* root : roots) SpreadActive(*root, changed);
    for (Component* component : changed) Sync(*component);
}

void World::SpreadActive(SceneObject& object, std::vector<Component*>& changed) {
    // A top-level object is active only in a scene, which keeps detached originals asleep whatever
    // their own flags say.
    const bool active =
        object.m_ActiveSelf && (object.m_Parent ? object.m_Parent->m_Active : object.m_Scene != nullptr);
    // The state below depends on this object only through m_Active, so if that stays the same the
    // walk can end here.
    if (active == object.m_Active) return;
    object.m_Active = active;
    for (const auto& component : object.m_Components) {
        if (!active) StopRoutines(*component);
        changed.push_back(component.get());
    }
    for (SceneObject* child : object.m_Children) SpreadActive(*child, changed);
}

void World::StopRoutines(Component& component) {
    // The flag spares a search through the routines for components that have none.
    if (std::exchange(component.m_HasRoutines, false)) m_Routines.StopAllOf(component);
}

// Brings a component in line with its current state, not with the change that led here, so a
// repeated call does nothing. OnCreate runs once, when the object is first active, even if the
// component is disabled.
void World::Sync(Component& component) {
    const SceneObject& object = *component.m_Object;
    if (!component.m_Created && !component.m_Dying && object.m_Active) {
        component.m_Created = true;
        Guarded([&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled or destroyed the component or switched
    // its object off.
    const bool running = component.m_Created && !component.m_Dying && component.m_Enabled && object.m_Active;
    if (running == component.m_Running) return;
    // Set before the hook runs, so that a nested Sync from inside the hook compares against the
    // new state.
    component.m_Running = running;
    // Switching off and on again before the start adds a second entry, which RunStarts passes
    // over.
    if (running && !component.m_Started) m_Starting.push_back(&component);
    List(component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::SetAsleep(Component& component, Hook hook, bool asleep) {
    (hook == Hook::Update ? component.m_UpdateAsleep : component.m_LateUpdateAsleep) = asleep;
    List(component);
}

// Puts the component in or out of both lists to match its flags. Add and Remove ignore what is
// already so, which lets any change of state simply call this.
void World::List(Component& component) {
    const bool listed = component.m_Started && component.m_Running;
    const auto place = [&component, listed](HookList& list, bool asleep) {
        listed && !asleep ? list.Add(component) : list.Remove(component);
    };
    place(m_Updating, component.m_UpdateAsleep);
    place(m_LateUpdating, component.m_LateUpdateAsleep);
}

// Both lists are sorted by the order of starts, which is unique, so a component is found without reading it.
std::vector<World::HookList::Entry>::iterator World::HookList::Find(const Component& component) {
    // For a component that isn't listed this gives the place where it would go, or the end, so
    // callers compare the pointer as well.
    return std::ranges::lower_bound(m_Entries, component.m_StartOrder, {}, &Entry::order);
}

bool World::HookList::HasHadItsTurn(const Component& component) const {
    return m_Passing && component.m_StartOrder <= m_LastCalled;
}

void World::HookList::Add(Component& component) {
    const auto place = Find(component);
    if (place != m_Entries.end() && place->component == &component) return;
    // An entry put in before the current position shifts the rest up, and without this step the
    // last one called would be called again. One with a later order is left to have its turn in
    // this pass.
    if (HasHadItsTurn(component)) ++m_Next;
    m_Entries.insert(place, {component.m_StartOrder, &component});
}

void World::HookList::Remove(const Component& component) {
    const auto place = Find(component);
    if (place == m_Entries.end() || place->component != &component) return;
    // With orders 1, 2, 3, 5 and 3 being called, m_Next is 3. Removing 1 leaves 2, 3, 5, so m_Next
    // must fall to 2 to reach 5, which would otherwise miss its turn. A component that removes
    // itself is covered by the "<=".
    if (HasHadItsTurn(component)) --m_Next;
    m_Entries.erase(place);
}

template <class Call>
void World::HookList::Run(Call call) {
    m_Passing = true;
    for (m_Next = 0; m_Next < m_Entries.size();) {
        // Copied, because the call may change the list and move its memory. m_Next steps on before
        // the call, so that Add and Remove count the current entry as done.
        const Entry entry = m_Entries[m_Next++];
        m_LastCalled = entry.order;
        call(*entry.component);
    }
    m_Passing = false;
}

// Gathers only what wasn't marked before, but still walks below marked objects, which is how a
// repeated call finds the children that a hook has added.
void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& objects, std::vector<Component*>& components) {
    if (!std::exchange(object.m_Dying, true)) objects.push_back(&object);
    for (const auto& component : object.m_Components) {
        if (!std::exchange(component->m_Dying, true)) components.push_back(component.get());
    }
    for (SceneObject* child : object.m_Children) MarkDying(*child, objects, components);
}

void World::RunDeathHooks(std::span<Component* const> components) {
    for (Component* component : components) {
        StopRoutines(*component);
        // With m_Dying set, Sync can only switch off, so this runs OnDisable on what was running.
        // All of those come before the first OnDestroy.
        Sync(*component);
    }
    for (Component* component : components) {
        // A component that was never created, such as one in a template's original, gets no
        // OnDestroy.
        if (component->m_Created) Guarded([component] { component->OnDestroy(); });
    }
}

void World::DestroyNow(std::span<SceneObject* const> roots) {
    std::vector<SceneObject*> tops;
    // A root already dying is left to the call that marked it, so a hook may destroy its own
    // object again without harm.
    std::ranges::copy_if(roots, std::back_inserter(tops), [](const SceneObject* root) { return !root->m_Dying; });

    // A hook may add to what is dying, and that goes too.
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    // Say three components are marked: their hooks run and done becomes 3. If a hook added a
    // fourth, the next round marks it and runs only that one, and the round after finds nothing
    // new and stops.
    for (std::size_t done = 0;; done = components.size()) {
        for (SceneObject* top : tops) MarkDying(*top, objects, components);
        if (done == components.size()) break;
        RunDeathHooks(std::span(components).subspan(done));
    }
    if (!components.empty()) m_StartingChanged = true;

    // Only the tops leave their lists, after the hooks, which could still see their parents. Below
    // the tops the links stay, as those objects go together.
    for (SceneObject* top : tops) Detach(*top);
    for (Component* component : components) component->EndLife();
    for (SceneObject* object : objects) {
        object->m_Active = false;
        object->EndLife();
        // Extracting the node hands over ownership without moving the object, so pointers held
        // further up the call stack stay good until EndFrame.
        m_Graveyard.push_back(std::move(m_Objects.extract(object).mapped()));
    }
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.m_Dying, true)) return;
    m_StartingChanged = true;
    RunDeathHooks(std::array{&component});
    component.EndLife();

    SceneObject& object = *component.m_Object;
    // Looked up only after the hooks, which may have added or removed components and so shifted
    // the list.
    const auto place = std::ranges::find(object.m_Components, &component, &std::unique_ptr<Component>::get);
    m_Graveyard.push_back(std::move(*place));
    object.m_Components.erase(place);
    object.MarkRestructured();
}

void World::DestroyLater(Handle<SceneObject> object, std::optional<double> gameSeconds) {
    if (object) m_DoomedObjects.push_back({object, gameSeconds});
}

Scene& World::AddScene(std::string name) { return *m_Scenes.emplace_back(std::make_unique<Scene>(std::move(name))); }

std::vector<Scene*> World::GetScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : m_Scenes) scenes.push_back(scene.get());
    return scenes;
}

void World::RemoveScenes(std::vector<Scene*> scenes) {
    // Hooks may make new top-level objects in a scene that is going.
    while (true) {
        std::vector<SceneObject*> roots;
        for (const Scene* scene : scenes) {
            // Roots that are already dying are left out. An outer DestroyNow detaches them only
            // after its hooks, so if one of those hooks removes the scene, counting them would
            // keep this loop going forever.
            std::ranges::copy_if(scene->m_Roots, std::back_inserter(roots),
                                 [](SceneObject* root) { return !root->m_Dying; });
        }
        if (roots.empty()) break;
        DestroyNow(roots);
    }
    for (Scene* scene : scenes) {
        const auto place = std::ranges::find(m_Scenes, scene, &std::unique_ptr<Scene>::get);
        // A scene listed twice, or already gone, is passed over.
        if (place == m_Scenes.end()) continue;
        scene->EndLife();
        m_Graveyard.push_back(std::move(*place));
        m_Scenes.erase(place);
    }
    // The newest scene left takes over, so when the active scene goes at least one other has to
    // remain.
    if (std::ranges::count(scenes, m_ActiveScene) > 0) m_ActiveScene = m_Scenes.back().get();
}

void World::RunStarts() {
    // What a start hook makes is started in the same pass.
    for (std::size_t i = 0; i < m_Starting.size(); ++i) {
        Component& component = *m_Starting[i];
        // One that isn't running is dropped with m_Started still false, so Sync queues it again
        // when it next runs.
        if (!component.m_Running || std::exchange(component.m_Started, true)) continue;
        component.m_StartOrder = ++m_Starts;
        List(component);
        Guarded([&] { component.OnStart(); });
    }
    m_Starting.clear();
}

void World::RunUpdates() {
    m_Updating.Run([](Component& component) { Guarded([&component] { component.OnUpdate(); }); });
}

void World::RunLateUpdates() {
    m_LateUpdating.Run([](Component& component) { Guarded([&component] { component.OnLateUpdate(); }); });
}

template <class Call>
void World::Broadcast(Call call) {
    std::vector<Component*> components;
    for (const Handle<SceneObject>& root : Scenes::GetRoots()) ListComponents(*root, components);
    for (Component* component : components) {
        // Tested at each turn, as an earlier call may have destroyed or deactivated it. Being
        // enabled is not asked, so disabled components are told too.
        if (component->m_Created && !component->m_Dying && component->m_Object->m_Active)
            Guarded([&] { call(*component); });
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::EndFrame() {
    std::vector<DoomedObject> waiting;
    // Hooks may doom more objects, and those go in the same frame. Each list is swapped out before
    // it is walked, so that hooks can add to the member meanwhile.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(m_DoomedComponents, {})) Engine::DestroyNow(component);
        for (const DoomedObject& doomed : std::exchange(m_DoomedObjects, {})) {
            // An empty time compares as less than any number, so an object without one goes now.
            // Those not yet due wait in a list apart, or the outer loop would never end.
            if (doomed.object && doomed.gameSeconds > Time::GameSeconds()) {
                waiting.push_back(doomed);
            } else {
                Engine::DestroyNow(doomed.object);
            }
        }
    }
    m_DoomedObjects = std::move(waiting);

    // A destructor may let go of a template, whose original then joins the graveyard.
    do {
        m_Routines.Sweep();
        if (std::exchange(m_StartingChanged, false)) {
            // Has to come before the graveyard is emptied, because the test reads the dying
            // components.
            std::erase_if(m_Starting, [](const Component* c) { return c->m_Dying; });
        }
        // The member is empty before the first destructor runs, so whatever a destructor adds
        // lands in a fresh list for the next round.
        std::exchange(m_Graveyard, {});
    } while (!m_Graveyard.empty());
}

void World::Clear() {
    // Death hooks may make new top-level objects, so this repeats until none are left.
    while (true) {
        std::vector<SceneObject*> roots;
        for (const Handle<SceneObject>& root : Scenes::GetRoots()) roots.push_back(root.Get());
        if (roots.empty()) break;
        DestroyNow(roots);
    }
    EndFrame();
}

}  // namespace Engine
