/*
 * Keeps the tree of scene objects: their order, layers, placement, components, cloning and
 * destruction. Whatever concerns more than the object itself, such as attaching, activation and
 * destruction, is passed to World. World placement is worked out on demand: a setter marks only
 * its own object, and Check finds by version numbers whether something above has moved. A clone is
 * attached to the tree before its components come to life.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "base/Console.h"
#include "engine/app/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

// An axis that is scaled to zero can't be undone and gives 0 instead of infinity: (6, 4, 5) by (2,
// 0, 5) is (3, 0, 1).
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

// True means that the search is over, which only happens with `firstOnly`; any_of then stops at
// that child. Otherwise it is false throughout, and every child is visited. Whether the starting
// object itself is active is not asked, only whether the children below it are.
bool CollectInto(const SceneObject& object, bool (*test)(const Component&), bool descend, Inactive inactive,
                 bool firstOnly, std::vector<Handle<Component>>& found) {
    for (const auto& component : object.Components()) {
        if (!test(*component)) continue;
        found.emplace_back(component.get());
        if (firstOnly) return true;
    }
    return descend && std::ranges::any_of(object.Children(), [&](const SceneObject* child) {
               return (inactive == Inactive::Include || child->IsActiveSelf()) &&
                      CollectInto(*child, test, true, inactive, firstOnly, found);
           });
}

SceneObject& PlaceClone(const Handle<SceneObject>& original, const Handle<SceneObject>& parent) {
    World& world = World::Get();
    SceneObject& copy = world.Clone(*original);
    world.Attach(copy, parent.Get(), &world.GetActiveScene());
    return copy;
}

}  // namespace

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    World& world = World::Get();
    SceneObject& object = world.NewObject(std::move(name));
    // The layer is copied once. Later changes to the parent's layer reach the child only through
    // SetLayerWithChildren.
    if (parent) object.m_Layer = parent->m_Layer;
    world.Attach(object, parent.Get(), &world.GetActiveScene());
    world.RefreshActive(std::array{&object});
    return &object;
}

std::string SceneObject::GetPath() const { return m_Parent ? m_Parent->GetPath() + "/" + m_Name : m_Name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (std::exchange(m_Layer, layer) != layer) MarkRestructured();
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (SceneObject* child : m_Children) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    MarkRestructured();
    World::Get().RefreshActive(std::array{this});
}

Handle<Scene> SceneObject::GetScene() const { return m_Parent ? m_Parent->GetScene() : m_Scene; }

void SceneObject::KeepAcrossScenes() {
    // Only top-level objects belong to a scene's list, so the request goes up to the root and
    // keeps the whole tree.
    if (m_Parent) return m_Parent->KeepAcrossScenes();
    Scene& kept = World::Get().GetKeptScene();
    if (m_Scene && m_Scene != &kept && !m_Dying) World::Get().Attach(*this, nullptr, &kept);
}

Handle<SceneObject> SceneObject::GetRoot() const {
    return m_Parent ? m_Parent->GetRoot() : const_cast<SceneObject*>(this);
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
    if (m_Dying || parent.Get() == m_Parent) return;
    // IsInside also holds for the object itself, so this refuses an object as its own parent too.
    // Without it the walks up the parents would never end.
    if (parent && parent->IsInside(*this)) throw std::logic_error(GetPath() + " can't be put inside itself");

    // Read before Attach, because afterwards these are worked out through the new parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetWorldScale();
    World& world = World::Get();
    world.Attach(*this, parent.Get(), GetScene().Get());
    if (keep == Keep::World) {
        // A world scale of 6 becomes a local 3 under a parent of world scale 2.
        m_Scale = parent ? DivideOrZero(scale, parent->GetWorldScale()) : scale;
        SetRotation(rotation);
        SetPosition(position);
    }
    world.NotifyParentChanged(*this);
    world.RefreshActive(std::array{this});
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

// Null for an object that has neither a parent nor a scene. Its index then reads as 0 and can't be
// set.
std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (m_Parent) return &m_Parent->m_Children;
    return m_Scene ? &m_Scene->m_Roots : nullptr;
}

int SceneObject::GetSiblingIndex() const {
    const std::vector<SceneObject*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>* siblings = Siblings();
    if (!siblings) return;
    // Any index out of range means the last place: among four siblings, both -1 and 9 become 3.
    if (index < 0 || index >= std::ssize(*siblings)) index = static_cast<int>(siblings->size()) - 1;
    if ((*siblings)[index] == this) return;
    // The index is the place after the move: putting A at 1 in A, B, C gives B, A, C. With the
    // object taken out, the highest index equals the size of the list, which insert accepts as its
    // end.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + index, this);
    MarkRestructured();
}

// Each step looks at direct children only, inactive ones included. Siblings can share a name, so
// if the first "A" has no "B", "A/B" is still looked for in the next "A".
Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Handle<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

// Goes depth first: a match deep below an earlier child is preferred to a later child that matches
// directly.
Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        if (const Handle<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (position != m_Position) {
        m_Position = position;
        MarkMoved();
    }
    // The watcher is told of every assignment, even one that leaves the position as it was.
    if (m_PositionWatcher) m_PositionWatcher->OnLocalPositionChanged();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(m_Rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_Scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Takes the parent's turn out: for a world turn of 90 degrees under a parent turned 30 about
    // the same axis, 60 remain. Normalizing keeps rounding errors from adding up, and
    // InverseTransformPoint needs unit length for its conjugate to be the inverse.
    SetLocalRotation(glm::normalize(m_Parent ? glm::inverse(m_Parent->GetRotation()) * rotation : rotation));
}

// Multiplies axis by axis and leaves out the turns in between, so below a turned parent with
// uneven scale it is an approximation.
Vector3 SceneObject::GetWorldScale() const { return m_Parent ? m_Parent->GetWorldScale() * m_Scale : m_Scale; }

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - GetPosition());
    // A point at the object's own position gives no direction, and the rotation then stays.
    if (direction != Vector3(0)) SetRotation(LookRotation(direction, up));
}

// Undoes the placements from the top of the tree down, and for each object the move, then the
// turn, then the scale. At position (1, 0, 0) with scale 2 and no turn, world (5, 0, 0) becomes
// (2, 0, 0).
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_Rotation) * (inParent - m_Position), m_Scale);
}

void SceneObject::Check() const {
    const SceneObject* parent = m_Parent;
    // Checks the parent first, and so on up to the top.
    const Matrix4* above = parent ? &parent->GetWorldMatrix() : nullptr;
    // If the parent has gone from version 4 to 5 while this object remembers 4, it is recomputed
    // although it never moved itself. Its own version then rises, which tells its children the
    // same.
    if (m_Moved || (parent && parent->m_PlacementVersion != m_ParentVersion)) {
        const glm::mat3 turn = glm::mat3_cast(m_Rotation);
        const Matrix4 local(Vector4(turn[0] * m_Scale.x, 0), Vector4(turn[1] * m_Scale.y, 0),
                            Vector4(turn[2] * m_Scale.z, 0), Vector4(m_Position, 1));
        m_WorldMatrix = above ? *above * local : local;
        m_WorldRotation = parent ? parent->m_WorldRotation * m_Rotation : m_Rotation;
        m_ParentVersion = parent ? parent->m_PlacementVersion : 0;
        m_Moved = false;
        ++m_PlacementVersion;
    }
    // `s_Moves` counts the moves of all objects together, so as long as it equals this value
    // nothing has moved since the check.
    m_CheckedAt = s_Moves;
}

// Descendants aren't touched, which keeps moving a large tree cheap; they notice in Check.
void SceneObject::MarkMoved() {
    m_Moved = true;
    ++s_Moves;
}

// The change is counted in every ancestor as well, so one number tells whether anything in a whole
// subtree was restructured.
void SceneObject::MarkRestructured() {
    for (SceneObject* object = this; object; object = object->m_Parent) ++object->m_StructureVersion;
}

Handle<Component> SceneObject::AddComponent(const ComponentClass& type) {
    if (!GetLife().IsAlive()) return {};
    Component& component = World::Get().NewComponent(*this, type);
    // Guarded, so that a failing OnLoaded doesn't keep the component from being synced.
    Base::Guarded([&component] { component.OnLoaded(); });
    World::Get().Sync(component);
    return &component;
}

std::vector<Handle<Component>> SceneObject::Collect(bool (*test)(const Component&), Reach reach, Inactive inactive,
                                                    bool firstOnly) const {
    std::vector<Handle<Component>> found;
    if (GetLife().IsAlive()) CollectInto(*this, test, reach == Reach::Subtree, inactive, firstOnly, found);
    return found;
}

void Destroy(Handle<SceneObject> object) { World::Get().DestroyLater(object); }
void Destroy(Handle<Component> component) { World::Get().DestroyLater(component); }

void DestroyAfter(Handle<SceneObject> object, float seconds) {
    // The moment is fixed now, in game time.
    World::Get().DestroyLater(object, Time::GameSeconds() + seconds);
}

void DestroyNow(Handle<SceneObject> object) {
    if (object) World::Get().DestroyNow(std::array{object.Get()});
}

void DestroyNow(Handle<Component> component) {
    if (component) World::Get().DestroyNow(*component);
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent) {
    SceneObject& copy = PlaceClone(original, parent);
    World::Get().BringToLife(std::array{&copy});
    return &copy;
}

// Position and rotation are in world space, also when there is a parent.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent) {
    SceneObject& copy = PlaceClone(original, parent);
    // Placed after OnLoaded, so that a component which lays its object out doesn't undo it.
    Base::Guarded([&copy] { World::Get().Prepare(copy); });
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // Activation comes last, so that what it sets off finds the copy in its final place.
    World::Get().RefreshActive(std::array{&copy});
    return &copy;
}

}  // namespace Engine
