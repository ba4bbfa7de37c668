#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

namespace GameObjectHelper {

// Follows names joined by "/": the first among all active objects, the rest among children, active or not. `build`
// makes those that are missing, and `dontDestroy` keeps a top-level object made that way across scenes.
Handle<SceneObject> FindGameObject(std::string_view path, bool build, bool dontDestroy);

}  // namespace GameObjectHelper

// Finds and makes the singletons that are components. Main thread only.
class MonoSingleton : public Engine::Component {
public:
    // Once the application quits, no scene singleton is made or adopted any more.
    static bool isApplicationQuit();
    static void SetIsApplicationQuit(bool quit);

    // Adopts a T on an active object, or else makes one on an object that is kept across scenes, and initialises it.
    template <class T>
    static Handle<T> CreateMonoSingleton() {
        std::string_view path;
        if constexpr (requires { T::kSingletonPath; }) path = T::kSingletonPath;
        return FindOrCreate(Engine::ComponentClass::Of<T>(), &Engine::Detail::IsA<T, ISingleton>, path)
            .template As<T>();
    }

    // An empty path gives the component an object of its own, "Singleton of <class>".
    template <class T>
    static Handle<T> CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        return CreateOnPath(Engine::ComponentClass::Of<T>(), path, dontDestroy).template As<T>();
    }

private:
    static Handle<ISingleton> FindOrCreate(const Engine::ComponentClass& type, bool (*isOfType)(const ISingleton&),
                                           std::string_view path);
    static Handle<Component> CreateOnPath(const Engine::ComponentClass& type, std::string_view path, bool dontDestroy);
};

// Base of a manager that is a component. It may name the object it is made on:
//     class Timer : public TMonoSingleton<Timer> {
//     public:
//         static constexpr std::string_view kSingletonPath = "[Tools]/Timer";
// One that must be another kind of component names that too: TMonoSingleton<GameMgr, AbstractModuleMgr>.
// OnCreate and OnEnable come before OnSingletonInit.
template <class T, class Parent = MonoSingleton>
class TMonoSingleton : public Parent, public ISingleton {
public:
    // Finds or makes the instance when none is alive. Null only while the application quits.
    static Handle<T> S() {
        if (!s_Instance) s_Instance = MonoSingleton::CreateMonoSingleton<T>();
        return s_Instance;
    }

    // What S() last gave, if it is still alive. It suits destruction hooks, which should make nothing.
    static Handle<T> Existing() { return s_Instance; }

private:
    static inline Handle<T> s_Instance;
};

}  // namespace Pellam
