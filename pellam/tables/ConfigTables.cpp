#include "pellam/tables/ConfigTables.h"

#include "engine/app/App.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/tables/I18Mgr.h"

namespace Pellam {
namespace {

constexpr std::string_view kListSeparator = "#";

}  // namespace

std::string TDAppConfigTable::ConfigHandler::Property(std::string_view property) const {
    const RowPtr row = GetData(identifier + "." + std::string(property));
    return row ? row->value() : std::string();
}

std::string TDAppConfigTable::ConfigHandler::TranslatedProperty(std::string_view property) const {
    const RowPtr row = GetData(identifier + "." + std::string(property) + "_" + I18Mgr::S()->langugePrefix());
    return row ? row->value() : Property(property);
}

void TDAppConfigTable::InitConfigHandlerList() {
    s_ConfigHandlerList.emplace();
    for (const RowPtr& row : dataList()) {
        if (row->value() == "Android" || row->value() == "Universal") s_ConfigHandlerList->push_back({row->id()});
    }
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetConfigHandlerList() {
    if (!s_ConfigHandlerList) InitConfigHandlerList();
    return *s_ConfigHandlerList;
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetExtensionConfigList() {
    if (!s_ExtensionConfig) {
        s_ExtensionConfig = GetConfigHandlerList();
        std::erase_if(*s_ExtensionConfig,
                      [](const ConfigHandler& app) { return app.identifier == Engine::App::GetIdentifier(); });
    }
    return *s_ExtensionConfig;
}

std::optional<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    for (const ConfigHandler& app : GetConfigHandlerList()) {
        if (app.identifier == bundleID) return app;
    }
    return std::nullopt;
}

std::optional<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetRandomExtensionConfig() {
    const HandlerList& apps = GetExtensionConfigList();
    if (apps.empty()) return std::nullopt;
    return apps[RandomHelper::Range(0, static_cast<int>(apps.size()))];
}

void TDAppConfigTable::Reset() {
    s_ConfigHandlerList.reset();
    s_ExtensionConfig.reset();
}

int TDRemoteConfigTable::QueryInt(std::string_view type, int defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2Int(row->value()) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view type, float defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2Float(row->value()) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(std::string_view type, std::string defaultValue) {
    const RowPtr row = GetData(type);
    return row ? row->value() : defaultValue;
}

std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view type, std::vector<int> defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2ListInt(row->value(), kListSeparator) : defaultValue;
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view type, std::vector<float> defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2ListFloat(row->value(), kListSeparator) : defaultValue;
}

}  // namespace Pellam
