#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };
enum class Inactive { Skip, Include };

inline constexpr std::string_view kUntagged = "Untagged";

// A node of a scene: a name, a placement, children and components. Its scene owns it; everyone else holds a
// handle. Main thread only.
class SceneObject final : public Base::Tracked {
public:
    // A new active object, at its parent's origin and on its layer, or at the top of the active scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});

    const std::string& GetName() const { return m_Name; }
    // Finding by name may have been kept, so a new name counts as a change of structure.
    void SetName(std::string name) {
        if (m_Name != name) m_Name = std::move(name), MarkRestructured();
    }
    // The names from the top down, joined by "/".
    std::string GetPath() const;
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string_view tag) {
        if (m_Tag != tag) m_Tag = tag, ++s_TagChanges;
    }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    // Grows whenever an object's tag changes, so that a list of tagged objects can tell that it is stale.
    static std::uint64_t GetTagChanges() { return s_TagChanges; }
    // From 0 to 31.
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);
    // Grows with each object made and is never reused, so it gives a stable order.
    std::uint64_t GetId() const { return m_Id; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_Active; }
    void SetActive(bool active);

    // Null for the original that a template keeps, which is in no scene and is never active.
    Handle<Scene> GetScene() const;
    // Moves this object's topmost ancestor out of its scene, so that it lasts until the application ends.
    void KeepAcrossScenes();

    // Hierarchy

    Handle<SceneObject> GetParent() const { return m_Parent; }
    Handle<SceneObject> GetRoot() const;
    // It becomes the last child. Throws std::logic_error if that would make a cycle.
    void SetParent(Handle<SceneObject> parent, Keep keep = Keep::World);
    // Also true of the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    // Throws std::out_of_range.
    Handle<SceneObject> GetChild(int index) const { return m_Children.at(static_cast<std::size_t>(index)); }
    // A copy, which is safe to walk while changing the hierarchy.
    std::vector<Handle<SceneObject>> GetChildren() const { return {m_Children.begin(), m_Children.end()}; }
    // The live lists, for walks that change nothing and call no hook.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    SceneObject* Parent() const { return m_Parent; }
    int GetSiblingIndex() const;
    // An index outside the list means the last place.
    void SetSiblingIndex(int index);
    // By the names of children, active or not: "Body/ArmL".
    Handle<SceneObject> Find(std::string_view path) const;
    // The first object of that name below this one, depth first, active or not.
    Handle<SceneObject> FindDescendant(std::string_view name) const;

    // Placement

    Vector3 GetLocalPosition() const { return m_Position; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetLocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalEuler() const { return ToEuler(m_Rotation); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 GetLocalScale() const { return m_Scale; }
    void SetLocalScale(Vector3 scale);
    // A hint, and nothing more: the memory that the local setters touch is on its way. A caller about to place many
    // objects that are cold asks for all of them first, and so waits for them once rather than once each.
    void PrefetchPlacement() const {
        __builtin_prefetch(&m_Position, 1);
        __builtin_prefetch(&m_Moved, 1);
        __builtin_prefetch(&m_PositionWatcher);
    }

    Vector3 GetPosition() const { return Vector3(GetWorldMatrix()[3]); }
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const { return GetWorldMatrix(), m_WorldRotation; }
    void SetRotation(Quaternion rotation);
    Vector3 GetEuler() const { return ToEuler(GetRotation()); }
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the local scales: exact unless a rotation lies below an uneven scale.
    Vector3 GetWorldScale() const;

    Vector3 GetRight() const { return GetRotation() * kRight; }
    Vector3 GetUp() const { return GetRotation() * kUp; }
    Vector3 GetForward() const { return GetRotation() * kForward; }
    // Does nothing when the point is the object's own position.
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix4& GetWorldMatrix() const {
        if (m_CheckedAt != s_Moves) Check();
        return m_WorldMatrix;
    }
    Vector3 TransformPoint(Vector3 local) const { return Vector3(GetWorldMatrix() * Vector4(local, 1)); }
    // An axis whose scale is 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Differs from its earlier value whenever the world matrix may have changed.
    std::uint32_t GetPlacementVersion() const {
        return GetWorldMatrix(), static_cast<std::uint32_t>(m_PlacementVersion);
    }
    // Differs from its earlier value whenever, at or below this object, a child or a component came, went or was
    // reordered, switched on or off, or a name or a layer changed.
    std::uint32_t GetStructureVersion() const { return m_StructureVersion; }

    // Components. T may be any base class or interface.

    // On an active object, OnCreate and OnEnable run before this returns.
    template <class T>
    Handle<T> AddComponent() {
        return AddComponent(ComponentClass::Of<T>()).template As<T>();
    }
    Handle<Component> AddComponent(const ComponentClass& type);

    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : m_Components) {
            if (Handle<T> found = Handle<Component>(component.get()).As<T>()) return found;
        }
        return {};
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Cast<T>(Collect(&Detail::IsA<T, Component>, Reach::Self, Inactive::Include, false));
    }
    // These search this object, whatever its state, and then those below it depth first. An object counts as
    // inactive by its own flag, so they work alike on a template's original and in an inactive branch.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        const auto found = Collect(&Detail::IsA<T, Component>, Reach::Subtree, inactive, true);
        return found.empty() ? Handle<T>() : found.front().template As<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(Collect(&Detail::IsA<T, Component>, Reach::Subtree, inactive, false));
    }
    // This object and then those above it, active or not.
    template <class T>
    Handle<T> GetComponentInParents() const {
        const Handle<T> found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParents<T>();
    }

private:
    friend class Component;
    friend class World;
    enum class Reach { Self, Subtree };

    SceneObject() = default;

    template <class T>
    static std::vector<Handle<T>> Cast(const std::vector<Handle<Component>>& components) {
        std::vector<Handle<T>> result;
        for (const Handle<Component>& component : components) result.push_back(component.As<T>());
        return result;
    }
    std::vector<Handle<Component>> Collect(bool (*test)(const Component&), Reach reach, Inactive inactive,
                                           bool firstOnly) const;
    std::vector<SceneObject*>* Siblings() const;
    void Check() const;
    void MarkMoved();
    void MarkRestructured();

    // A world matrix is made when it is read, and kept. It holds while the object's own placement stays and its
    // parent's matrix is the one it was made from. Proving that walks up to the top, so a count of every placement
    // change anywhere lets a read skip the walk when nothing has moved since the object was last checked. A move
    // costs the same whatever lies below the object.
    static inline std::uint64_t s_Moves = 1;
    static inline std::uint64_t s_TagChanges = 0;

    // The placement comes first, for the walks that read and mark it.
    SceneObject* m_Parent = nullptr;
    mutable std::uint64_t m_CheckedAt = 0;  // The count of moves when the matrix was last known to hold.
    mutable std::uint64_t m_PlacementVersion = 0;
    mutable std::uint64_t m_ParentVersion = 0;  // The parent's, when the matrix was made.
    Vector3 m_Position{};
    Quaternion m_Rotation = kNoRotation;
    Vector3 m_Scale{1};
    mutable bool m_Moved = true;  // The local placement or the parent changed since the matrix was made.
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dying = false;
    mutable Matrix4 m_WorldMatrix{1};
    // The product of the rotations from the top down, made with the matrix: the same as multiplying them at each read.
    mutable Quaternion m_WorldRotation = kNoRotation;

    Handle<Component> m_PositionWatcher;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Scene* m_Scene = nullptr;  // Set on top-level objects only.
    std::string m_Name;
    std::string m_Tag{kUntagged};
    std::uint64_t m_Id = 0;
    int m_Layer = 0;
    std::uint32_t m_StructureVersion = 1;
};

template <class T>
Handle<T> Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}

// Destroy takes effect at the end of the frame; DestroyNow runs the hooks and nulls the handles at once. Either
// way the memory stays until the frame ends. Both may be repeated, and both ignore a null handle.
void Destroy(Handle<SceneObject> object);
void Destroy(Handle<Component> component);
void DestroyNow(Handle<SceneObject> object);
void DestroyNow(Handle<Component> component);
// After that much game time.
void DestroyAfter(Handle<SceneObject> object, float seconds);

// A deep copy of a live object or of a template's original, with the same name and local placement. Only
// described fields are copied; references into the subtree point into the copy. The copy is in place before its
// first hook runs. Throws for a null original.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent = {});
// The same, at a place in the world.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent = {});

}  // namespace Engine
