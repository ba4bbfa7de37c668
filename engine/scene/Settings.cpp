/*
 * Makes a settings asset from bytes: the document's one key picks a maker from a table filled by
 * registration, and the maker gets the node under that key.
 */
#include "engine/scene/Settings.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, SettingsMaker>& Makers() {
    // Made on first use, so static initializers in other files can register in any order.
    static std::map<std::string, SettingsMaker> makers;
    return makers;
}

}  // namespace

void RegisterSettingsClass(std::string name, SettingsMaker maker) { Makers()[std::move(name)] = maker; }

std::shared_ptr<Asset> DecodeSettings(std::string_view bytes) {
    const Node document = Node::Deserialize(bytes);
    if (document.AsMap().size() != 1) document.Fail("expected one key, the name of the settings class");
    const Node& fields = document.AsMap().front();
    const auto maker = Makers().find(fields.GetKey());
    if (maker == Makers().end()) fields.Fail("unknown settings class");
    return maker->second(fields);
}

}  // namespace Engine
