#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/Tracked.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;
class SceneObject;

// What the engine knows of one class of component.
struct ComponentClass {
    std::string name;
    std::unique_ptr<Component> (*create)();
    const FieldList& (*fields)();

    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass info{
            NameOf(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &FieldsOf<T>};
        return info;
    }
    // Null for a class that was never registered.
    static const ComponentClass* Find(std::string_view name);
    static void Register(const ComponentClass& info);

private:
    static std::string NameOf(const std::type_info& type);
};

// Makes classes known to content and play scripts by their simple names. Adding one from code needs no registration.
template <class... T>
void RegisterComponents() {
    (ComponentClass::Register(ComponentClass::Of<T>()), ...);
}

// The two hooks that run in every frame.
enum class Hook { Update, LateUpdate };

// One behaviour or property of a scene object, which owns it. Main thread only.
//
// Every hook is guarded: an exception is logged and the frame goes on. A constructor only sets defaults; the
// component has no object yet. In content, each component also takes the key `enabled`.
// The member templates are defined in SceneObject.h.
class Component : public Base::Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Handle<SceneObject> GetObject() const;
    // The same without the check, for hot paths. Valid for as long as the component's memory is.
    SceneObject& Object() const { return *m_Object; }
    const ComponentClass& GetClass() const { return *m_Class; }
    // The address to give to GetClass().fields().
    void* GetFieldBase() { return dynamic_cast<void*>(this); }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }

    template <class T>
    Handle<T> GetComponent() const;

    // Runs the routine at once, up to its first wait. It stops when this component is destroyed or its object is
    // deactivated, but not when the component is merely disabled. On an inactive object it is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Its fields are set and its object is in place. Runs once, parents first and before any OnCreate, also on
    // inactive objects and on the originals that templates keep: it may prepare this component and nothing else.
    virtual void OnLoaded() {}
    // Runs once, synchronously, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Runs once, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    // Runs only if OnCreate did. Every handle into the dying subtree is still good.
    virtual void OnDestroy() {}

    // Its object, or one above it, has a new parent. Runs parents first, on inactive objects too.
    virtual void OnParentChanged() {}
    // Its object's own local position was set. Runs only after WatchLocalPosition(), on inactive objects too.
    virtual void OnLocalPositionChanged() {}
    void WatchLocalPosition();

    // A component whose update or late update has nothing to do for a while can leave it, and then costs nothing in
    // the frames until it is woken. Waking puts it back in its place in the order: one woken during the pass of that
    // hook is called in it if its turn is still to come. So a component sleeps only when the hook would change
    // nothing, and wakes wherever that stops being so. A class that doesn't override a hook sleeps in it for good.
    void Sleep(Hook hook);
    void Wake(Hook hook);

    // These go to the created components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* m_Object = nullptr;
    const ComponentClass* m_Class = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
    bool m_HasRoutines = false;
    bool m_UpdateAsleep = false;
    bool m_LateUpdateAsleep = false;
    std::uint64_t m_StartOrder = 0;  // Gives the order of the frame's hooks.
};

}  // namespace Engine
