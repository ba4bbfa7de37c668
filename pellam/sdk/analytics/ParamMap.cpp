/*
 * Converts event parameters between the hub's maps and the forms that adapters send. Text forms go
 * through ParamText, which calls itself for nested maps; typed parameters go through ToEventValue,
 * which falls back on ParamText.
 */
#include "pellam/sdk/analytics/ParamMap.h"

namespace Pellam {
namespace {

Platform::EventValue ToEventValue(const Base::Arg& value) {
    if (const auto flag = value.TryGet<bool>()) return *flag;
    if (const auto number = value.TryGet<int>()) return *number;
    if (const auto number = value.TryGet<std::int64_t>()) return *number;
    if (const auto number = value.TryGet<float>()) return static_cast<double>(*number);
    if (const auto number = value.TryGet<double>()) return *number;
    return ParamText(value);
}

}  // namespace

std::string ParamText(const Base::Arg& value) {
    const auto map = value.TryGet<ObjectMap>();
    if (!map) return value.ToString();
    std::string text;
    // Nested maps get no brackets: a=1 with b holding c=2 gives "a=1,b=c=2".
    for (const auto& [key, entry] : *map) text += (text.empty() ? "" : ",") + key + "=" + ParamText(entry);
    return text;
}

TextMap ToTextMap(const ObjectMap* map) {
    TextMap result;
    if (!map) return result;
    // Set merges repeated keys, which an initializer list can hold, and the last value wins.
    // ToEventParams appends instead, so there they stay separate.
    for (const auto& [key, value] : *map) result.Set(key, ParamText(value));
    return result;
}

ObjectMap ToObjectMap(const TextMap* map) {
    ObjectMap result;
    if (!map) return result;
    for (const auto& [key, value] : *map) result.Set(key, value);
    return result;
}

Platform::EventParams ToEventParams(const ObjectMap* map) {
    Platform::EventParams result;
    if (!map) return result;
    for (const auto& [key, value] : *map) result.emplace_back(key, ToEventValue(value));
    return result;
}

}  // namespace Pellam
