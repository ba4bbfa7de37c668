#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"

namespace Engine {
class Toggle;
class ToggleGroup;
class UIRect;
enum class PushKind;
}  // namespace Engine

namespace Pellam {

// An event that a component raises about one scene object.
using SceneObjectEvent = Signal<Handle<SceneObject>>;

namespace CustomExtensions {

template <class T>
Handle<T> AddMissingComponent(Handle<SceneObject> go) {
    return go->GetOrAddComponent<T>();
}

// The first object that the exact name or path leads to from `transform`, or else from one below it, depth first.
Handle<SceneObject> FindFunc(Handle<SceneObject> transform, std::string_view name);
// That object's T.
template <class T>
Handle<T> FindWithSubString(Handle<SceneObject> transform, std::string_view name) {
    const Handle<SceneObject> found = FindFunc(transform, name);
    return found ? found->GetComponent<T>() : nullptr;
}

// The group's first toggle that is on.
Handle<Engine::Toggle> GetActive(Handle<Engine::ToggleGroup> aGroup);

void SetPos(Handle<SceneObject> obj, Vector3 pos);
void SetLocalPos(Handle<SceneObject> obj, Vector3 pos);
// The local angles.
void SetAngle(Handle<SceneObject> obj, Vector3 angle);
void SetX(Handle<SceneObject> trans, float value);
void SetY(Handle<SceneObject> trans, float value);
void SetZ(Handle<SceneObject> trans, float value);
void SetLocalX(Handle<SceneObject> trans, float value);
void SetLocalY(Handle<SceneObject> trans, float value);
void SetLocalZ(Handle<SceneObject> trans, float value);
// Turns about the vertical only.
void LookAtXZ(Handle<SceneObject> trans, Vector3 target);

// Back to the parent's origin and direction, at that scale.
void ResetTrans(Handle<SceneObject> trans, float scaleRate = 1);
void ResetTrs(Handle<SceneObject> go);
void ResetLocalAngle(Handle<SceneObject> go);
void ResetLocalPos(Handle<SceneObject> go);

// The direct children.
std::vector<Handle<SceneObject>> GetChildTrsList(Handle<SceneObject> trsRoot);
// The object, then its children, then theirs. An object's children are those it had before its own call.
void IterateGameObject(Handle<SceneObject> go, const std::function<void(Handle<SceneObject>)>& handle);
void SetAllLayer(Handle<SceneObject> go, int layer);

// These act on the object and the active ones below it. A body tagged "StayKinematic" is always made kinematic.
void SetRigidBodiesKinematic(Handle<SceneObject> obj, bool state);
void SetColliderEnable(Handle<SceneObject> obj, bool state);
void AddRigidBodiesForce(Handle<SceneObject> obj, Vector3 force, Engine::PushKind mode);
void SetRigidBodiesDrag(Handle<SceneObject> obj, float dragVal);
void SetRigidBodiesAngularDrag(Handle<SceneObject> obj, float dragVal);

}  // namespace CustomExtensions

namespace ComponentExtensions {

// Null for a component whose object has no rectangle of its own.
Handle<Engine::UIRect> rectTransform(Handle<Engine::Component> component);

}  // namespace ComponentExtensions
}  // namespace Pellam
