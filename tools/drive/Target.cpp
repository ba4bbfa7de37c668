/*
 * Resolves the names that scripts use into objects on the screen. The constructor splits the text
 * and checks what can be known without a scene: the class and its first field. FindShown then
 * looks for an instance and follows the remaining steps from the current scene on every call, so a
 * Target may be built before its panel exists and used again after the panel has been replaced.
 * FindOnScreen is the one test of being shown, shared by instances, final objects and IsReachable.
 */
#include "tools/drive/Target.h"

#include <stdexcept>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Drive {

using Engine::Component;
using Engine::Handle;
using Engine::SceneObject;

std::optional<Engine::Rect> FindOnScreen(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    if (Engine::Canvas::Of(object))
        return Engine::IsShownOnScreen(object) ? Engine::GetScreenRect(object) : std::nullopt;

    const Engine::Rect screen = Engine::Rect::FromCorners({}, Engine::Screen::GetSize());
    // The first camera that has it in view decides. Those with a target of their own are passed
    // over.
    for (const Handle<Engine::Camera>& camera : Engine::Camera::GetAll()) {
        if (camera->GetTarget() || !camera->Sees(object.GetLayer())) continue;
        const Engine::Vector3 point = camera->WorldToScreen(object.GetPosition());
        // A point behind the camera can project to within the screen as well, hence the test of z.
        // The rectangle has no size, so its centre is the point itself.
        if (point.z > 0 && screen.Contains(point)) return Engine::Rect{point.x, point.y, 0, 0};
    }
    return std::nullopt;
}

bool IsReachable(const SceneObject& object) {
    const std::optional<Engine::Rect> place = FindOnScreen(object);
    if (!place || !Engine::Rect::FromCorners({}, Engine::Screen::GetSize()).Contains(place->GetCenter())) return false;
    const std::vector<Handle<SceneObject>> hits = Engine::Pointer::RaycastAll(place->GetCenter());
    // The first hit may be a child, such as the label on a button, and still counts as the object.
    return !hits.empty() && hits.front()->IsInside(object);
}

// "GamingPanel.m_LstWeapon[1].m_BtnChoose" becomes "GamingPanel.m_LstWeapon.1.m_BtnChoose", so an
// index is a step like any other.
Target::Target(std::string_view text)
    : m_Text(text), m_Steps(Base::Split(Base::Replace(Base::Replace(text, "]", ""), "[", "."), '.')) {
    m_Class = Engine::ComponentClass::Find(m_Steps.front());
    if (!m_Class) throw std::runtime_error(Base::Format("there is no component class '{0}'", m_Steps.front()));
    // From here on m_Steps holds just the fields, and is empty when the text names a class alone.
    m_Steps.erase(m_Steps.begin());
    // Later steps depend on the objects that the fields refer to, so their mistakes come to light
    // in FindShown.
    if (!m_Steps.empty() && !m_Class->fields().Find(m_Steps.front())) {
        throw std::runtime_error(Base::Format("{0} has no field '{1}'", m_Class->name, m_Steps.front()));
    }
}

namespace {

// Depth first, an object before its children. The class has to match exactly, so an instance of a
// derived class isn't found. An inactive object rules out everything below it, while one that is
// merely off the screen doesn't.
Component* FindFirstShown(const SceneObject& object, const Engine::ComponentClass* type) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    for (const auto& component : object.Components()) {
        if (&component->GetClass() == type && FindOnScreen(object)) return component.get();
    }
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindFirstShown(*child, type)) return found;
    }
    return nullptr;
}

}  // namespace

Handle<Component> Target::FindInstance() const {
    for (const Handle<SceneObject>& root : Engine::Scenes::GetRoots()) {
        if (Component* found = FindFirstShown(*root, m_Class)) return found;
    }
    return {};
}

Handle<SceneObject> Target::FindShown() const {
    // Without an instance the target is null, and the first step below returns nothing.
    Engine::FieldView view{FindInstance(), {}};
    for (const std::string& step : m_Steps) {
        if (const auto component = view.target.As<Component>())
            view = component->GetClass().fields().View(component->GetFieldBase());
        // A reference that isn't set means "not shown" rather than a mistake in the script.
        if (!view.part && !view.target) return {};
        std::optional<Engine::FieldView> next = view.part ? view.part(step) : std::nullopt;
        // A list may still grow, but a name that is wrong stays wrong.
        if (!next && Base::ParseInt(step)) return {};
        if (!next)
            throw std::runtime_error(
                Base::Format("'{0}' in {1} is not a field that refers to an object", step, m_Text));
        view = *std::move(next);
    }
    const auto component = view.target.As<Component>();
    const Handle<SceneObject> object = component ? component->GetObject() : view.target.As<SceneObject>();
    // The instance being shown isn't enough: the object at the end of the path may be hidden or
    // off the screen.
    return object && FindOnScreen(*object) ? object : nullptr;
}

Handle<SceneObject> Target::Require() const {
    const Handle<SceneObject> object = FindShown();
    if (!object) throw std::runtime_error(m_Text + " is not shown");
    return object;
}

}  // namespace Drive
