/*
 * Works on scene objects: finds them by name, moves and resets them, walks their trees and applies
 * physics settings to whole subtrees. The setters for a single axis read the present vector,
 * replace one component through With and write the whole vector back. The rigid body functions
 * look up their targets through BodiesOf at each call, so a setting doesn't reach bodies that are
 * added later.
 */
#include "pellam/kernel/extensions/SceneExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Toggle.h"

namespace Pellam {
namespace CustomExtensions {
namespace {

// The values serve as indices into a Vector3, so their order must stay x, y, z.
enum Axis { kX, kY, kZ };

Vector3 With(Vector3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

std::vector<Handle<Engine::RigidBody>> BodiesOf(Handle<SceneObject> obj) {
    return obj->GetComponentsInChildren<Engine::RigidBody>();
}

}  // namespace

Handle<SceneObject> FindFunc(Handle<SceneObject> transform, std::string_view name) {
    // Tried before going deeper, so a nearer match wins: with children A and B, and another B
    // under A, a search for B gives the direct child.
    if (const Handle<SceneObject> found = transform->Find(name)) return found;
    for (SceneObject* child : transform->Children()) {
        if (const Handle<SceneObject> found = FindFunc(child, name)) return found;
    }
    return nullptr;
}

Handle<Engine::Toggle> GetActive(Handle<Engine::ToggleGroup> aGroup) {
    for (const Handle<Engine::Toggle>& toggle : aGroup->GetMembers()) {
        // The group may list null handles, so each is tested before it is asked.
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void SetPos(Handle<SceneObject> obj, Vector3 pos) { obj->SetPosition(pos); }

void SetLocalPos(Handle<SceneObject> obj, Vector3 pos) { obj->SetLocalPosition(pos); }

void SetAngle(Handle<SceneObject> obj, Vector3 angle) { obj->SetLocalEuler(angle); }

void SetX(Handle<SceneObject> trans, float value) { SetPos(trans, With(trans->GetPosition(), kX, value)); }

void SetY(Handle<SceneObject> trans, float value) { SetPos(trans, With(trans->GetPosition(), kY, value)); }

void SetZ(Handle<SceneObject> trans, float value) { SetPos(trans, With(trans->GetPosition(), kZ, value)); }

void SetLocalX(Handle<SceneObject> trans, float value) {
    SetLocalPos(trans, With(trans->GetLocalPosition(), kX, value));
}

void SetLocalY(Handle<SceneObject> trans, float value) {
    SetLocalPos(trans, With(trans->GetLocalPosition(), kY, value));
}

void SetLocalZ(Handle<SceneObject> trans, float value) {
    SetLocalPos(trans, With(trans->GetLocalPosition(), kZ, value));
}

// The target is first moved to the object's own height, which keeps the line of sight level, so
// the object doesn't tip up or down.
void LookAtXZ(Handle<SceneObject> trans, Vector3 target) { trans->LookAt(With(target, kY, trans->GetPosition().y)); }

void ResetTrans(Handle<SceneObject> trans, float scaleRate) {
    ResetLocalPos(trans);
    ResetLocalAngle(trans);
    trans->SetLocalScale(Vector3(scaleRate));
}

void ResetTrs(Handle<SceneObject> go) { ResetTrans(go); }

void ResetLocalAngle(Handle<SceneObject> go) { go->SetLocalRotation(Engine::kNoRotation); }

void ResetLocalPos(Handle<SceneObject> go) { go->SetLocalPosition(Vector3(0)); }

std::vector<Handle<SceneObject>> GetChildTrsList(Handle<SceneObject> trsRoot) { return trsRoot->GetChildren(); }

void IterateGameObject(Handle<SceneObject> go, const std::function<void(Handle<SceneObject>)>& handle) {
    std::vector<Handle<SceneObject>> queue{go};
    // The vector doubles as the queue: `next` moves forward while children are appended at the
    // back, which visits the tree level by level. An index is used because appending may
    // reallocate and invalidate iterators. An empty function ends the loop before the first round.
    for (size_t next = 0; handle && next < queue.size(); ++next) {
        // A copy of the handle, because a reference into the queue could dangle after the
        // insertion below.
        const Handle<SceneObject> object = queue[next];
        // Passes over a handle that is null when its turn comes, a null `go` included.
        if (!object) continue;
        // Comes before the callback, which may alter or remove the object and its children.
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
        handle(object);
    }
}

void SetAllLayer(Handle<SceneObject> go, int layer) { go->SetLayerWithChildren(layer); }

void SetRigidBodiesKinematic(Handle<SceneObject> obj, bool state) {
    // The tag is looked up on the object that holds the body, so tagging a parent doesn't protect
    // the bodies below it.
    for (const auto& body : BodiesOf(obj)) body->SetKinematic(state || body->Object().HasTag("StayKinematic"));
}

void SetColliderEnable(Handle<SceneObject> obj, bool state) {
    for (const auto& collider : obj->GetComponentsInChildren<Engine::Collider>()) collider->SetEnabled(state);
}

void AddRigidBodiesForce(Handle<SceneObject> obj, Vector3 force, Engine::PushKind mode) {
    // Each body gets the full force, not a share: a force of 10 on three bodies pushes each with
    // 10.
    for (const auto& body : BodiesOf(obj)) body->Push(force, mode);
}

void SetRigidBodiesDrag(Handle<SceneObject> obj, float dragVal) {
    for (const auto& body : BodiesOf(obj)) body->SetDrag(dragVal);
}

void SetRigidBodiesAngularDrag(Handle<SceneObject> obj, float dragVal) {
    for (const auto& body : BodiesOf(obj)) body->SetAngularDrag(dragVal);
}

}  // namespace CustomExtensions

Handle<Engine::UIRect> ComponentExtensions::rectTransform(Handle<Engine::Component> component) {
    return component->GetComponent<Engine::UIRect>();
}

}  // namespace Pellam
