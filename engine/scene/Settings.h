#pragma once

#include "base/TypeName.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Engine {

using SettingsMaker = std::shared_ptr<Asset> (*)(const Node& fields);
void RegisterSettingsClass(std::string name, SettingsMaker maker);

// Lets a `.settings.yaml` file make a T, an Asset with a Describe. The file's one key is T's simple name.
template <class T>
void RegisterSettings() {
    RegisterSettingsClass(Base::SimpleTypeName(typeid(T)), [](const Node& fields) -> std::shared_ptr<Asset> {
        auto settings = std::make_shared<T>();
        FieldsOf<T>().Load(settings.get(), fields, nullptr);
        return settings;
    });
}

inline constexpr std::string_view kSettingsKind = "settings";
std::shared_ptr<Asset> DecodeSettings(std::string_view bytes);

}  // namespace Engine
