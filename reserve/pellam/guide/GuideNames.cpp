/*
 * Keeps two tables, one of enumerations and one of components with their methods, so that texts
 * from guide data can reach C++ code. The templates in the header fill them through AddEnum and
 * AddMethod, keyed by dotted type name. ResolveEnum and Invoke then look names up, so a type must
 * be registered before data that names it is read or run.
 */
#include "reserve/pellam/guide/GuideNames.h"

#include <map>

#include "base/Text.h"
#include "base/TypeName.h"
#include "reserve/pellam/guide/GuideContracts.h"

namespace Pellam::GuideNames {
namespace {

struct ComponentEntry {
    ComponentLookup find = nullptr;
    std::map<std::string, std::pair<std::size_t, Method>> methods;
};

std::map<std::string, EnumLookup> s_Enums;
std::map<std::string, ComponentEntry> s_Components;

std::string DottedName(const std::type_info& type) { return Base::Replace(Base::FullTypeName(type), "::", "."); }

Handle<SceneObject> Fail(std::string_view error, std::string_view name) {
    Log::e("{0}{1}", error, name);
    return nullptr;
}

}  // namespace

// A type that is already there keeps its first lookup, so a second range of the same enumeration
// adds nothing.
void AddEnum(const std::type_info& type, EnumLookup find) { s_Enums.emplace(DottedName(type), find); }

// The first method creates the component's entry and later ones join it. A method name that is
// taken keeps its first method and argument count.
void AddMethod(const std::type_info& type, ComponentLookup find, std::string name, std::size_t argumentCount,
               Method method) {
    ComponentEntry& entry = s_Components[DottedName(type)];
    entry.find = find;
    entry.methods.try_emplace(std::move(name), argumentCount, std::move(method));
}

int ResolveEnum(const Args& param) {
    const std::string typeName = GuideParam::Text(param, 0);
    const std::string member = GuideParam::Text(param, 1);
    const auto type = s_Enums.find(typeName);
    // An unknown type and an unknown member both end up as no value, and so share one message and
    // the answer -1.
    const std::optional<int> value = type == s_Enums.end() ? std::nullopt : type->second(member);
    if (!value) Log::e(std::invalid_argument(Format("No enumeration '{0}' with a member '{1}'", typeName, member)));
    return value.value_or(-1);
}

Handle<SceneObject> Invoke(const SceneObject& object, const std::string& typeName, const std::string& methodName,
                           std::span<const std::string> texts) {
    const auto type = s_Components.find(typeName);
    if (type == s_Components.end()) return Fail("Not Find Type Class:", typeName);
    const Handle<Engine::Component> component = type->second.find(object);
    if (!component) return Fail("Not Find Componment:", typeName);
    const auto found = type->second.methods.find(methodName);
    if (found == type->second.methods.end()) return Fail("Not Find Method Info:", methodName);

    Handle<SceneObject> result;
    ERunner::Run([&] {
        const auto& [argumentCount, method] = found->second;
        // The count must be checked before the call, because the registered wrapper indexes the
        // texts without a check: two parameters and one text would read past the end. On a throw,
        // result is still null.
        if (texts.size() != argumentCount)
            throw std::invalid_argument(Format("{0} takes {1} arguments", methodName, argumentCount));
        result = method(*component, texts);
    });
    return result;
}

}  // namespace Pellam::GuideNames
