/*
 * Finds or builds the singletons that live as components in the scene. A request first looks for a
 * present component of the wanted type. Failing that, it walks a path of object names, makes what
 * is missing and adds the component at the end. A mark on the instance itself keeps its
 * initialisation from running twice.
 */
#include "pellam/kernel/MonoSingleton.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Scene.h"

namespace Pellam {
namespace {

bool s_IsApplicationQuit = false;

Handle<SceneObject> FindChild(const SceneObject& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.Children(), name, &SceneObject::GetName);
    return found == parent.Children().end() ? nullptr : *found;
}

}  // namespace

Handle<SceneObject> GameObjectHelper::FindGameObject(std::string_view path, bool build, bool dontDestroy) {
    if (path.empty()) return nullptr;
    Handle<SceneObject> current;
    for (const std::string& name : Base::Split(path, '/')) {
        // For "[Tools]/Timer", the first name is looked up in the scenes and "Timer" only among
        // the children of what was found. `current` is null in the first round alone, since a
        // missing object is either made or ends the walk.
        Handle<SceneObject> next = current ? FindChild(*current, name) : Engine::Scenes::FindObject(name);
        if (!next) {
            if (!build) return nullptr;
            next = SceneObject::Create(name);
            if (current) {
                next->SetParent(current, Engine::Keep::World);
            } else if (dontDestroy) {
                next->KeepAcrossScenes();
            }
        }
        current = next;
    }
    return current;
}

bool MonoSingleton::isApplicationQuit() { return s_IsApplicationQuit; }

void MonoSingleton::SetIsApplicationQuit(bool quit) { s_IsApplicationQuit = quit; }

Handle<ISingleton> MonoSingleton::FindOrCreate(const Engine::ComponentClass& type, bool (*isOfType)(const ISingleton&),
                                               std::string_view path) {
    if (s_IsApplicationQuit) return nullptr;
    const std::vector<Handle<ISingleton>> present = Engine::Scenes::FindComponents<ISingleton>();
    // The search above yields singletons of every class, so the caller's check picks out the
    // wanted one.
    const auto found = std::ranges::find_if(present, [&](const Handle<ISingleton>& one) { return isOfType(*one); });
    const Handle<ISingleton> instance =
        found != present.end() ? *found : CreateOnPath(type, path, true).As<ISingleton>();

    // Its own hooks may reach S() before the first call has returned, and must not initialise it again.
    if (!instance || std::exchange(instance->m_IsAdopted, true)) return instance;
    try {
        instance->OnSingletonInit();
    } catch (...) {
        // Takes the mark back, so that the next request finds this component and initialises it
        // again. The handle is tested anew because the hook may have destroyed the object.
        if (instance) instance->m_IsAdopted = false;
        throw;
    }
    return instance;
}

Handle<Engine::Component> MonoSingleton::CreateOnPath(const Engine::ComponentClass& type, std::string_view path,
                                                      bool dontDestroy) {
    const std::string ownName = "Singleton of " + type.name;
    Handle<SceneObject> object = GameObjectHelper::FindGameObject(path, true, dontDestroy);
    // With building on, it is the empty path that leaves no object.
    if (!object) {
        object = SceneObject::Create(ownName);
        if (dontDestroy) object->KeepAcrossScenes();
    }
    return object->AddComponent(type);
}

}  // namespace Pellam
