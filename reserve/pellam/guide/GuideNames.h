#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <functional>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"
#include "pellam/kernel/EnumReflection.h"

// The enumerations, components and methods that guide data may name. A type goes by its dotted full name, such as
// "Pellam.EngineUI", and a member by its plain one. Main thread only.
namespace Pellam::GuideNames {

using EnumLookup = std::optional<int> (*)(std::string_view member);
using ComponentLookup = Handle<Engine::Component> (*)(const SceneObject& object);
using Method = std::function<Handle<SceneObject>(Engine::Component& self, std::span<const std::string> texts)>;

void AddEnum(const std::type_info& type, EnumLookup find);
void AddMethod(const std::type_info& type, ComponentLookup find, std::string name, std::size_t argumentCount,
               Method method);

template <auto First, decltype(First) Last>
void RegisterEnum() {
    AddEnum(typeid(First), [](std::string_view member) {
        const auto value = EnumReflection<First, Last>::Find(member);
        return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
    });
}

// Offers a method of component C whose parameters are all texts. Its result counts if it is a Handle<SceneObject>.
template <class C, class Declarer, class R, class... A>
void RegisterMethod(std::string name, R (Declarer::*method)(A...)) {
    const auto call = [method]<std::size_t... I>(C & self, std::span<const std::string> texts,
                                                 std::index_sequence<I...>)
                          ->Handle<SceneObject> {
        if constexpr (std::is_same_v<R, Handle<SceneObject>>) {
            return (self.*method)(texts[I]...);
        } else {
            (self.*method)(texts[I]...);
            return nullptr;
        }
    };
    AddMethod(
        typeid(C), [](const SceneObject& object) -> Handle<Engine::Component> { return object.GetComponent<C>(); },
        std::move(name), sizeof...(A),
        [call](Engine::Component& self, std::span<const std::string> texts) {
            return call(static_cast<C&>(self), texts, std::index_sequence_for<A...>());
        });
}

// The number of the member that the first two parameters name. -1, logged as an exception, when there is none.
int ResolveEnum(const Args& param);

// Calls the method on that component of the object. Whatever goes wrong is logged and gives null.
Handle<SceneObject> Invoke(const SceneObject& object, const std::string& typeName, const std::string& methodName,
                           std::span<const std::string> texts);

}  // namespace Pellam::GuideNames
