#pragma once

#include <optional>

#include "pellam/tables/Table.h"

namespace Pellam {

#define PELLAM_NAMED_VALUE_ROW_COLUMNS(COLUMN) \
    COLUMN(std::string, id, Id)                \
    COLUMN(std::string, value, Value)

// A row that is one text under a name.
class NamedValueRow : public TTableRow<NamedValueRow> {
public:
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_NAMED_VALUE_ROW_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_NAMED_VALUE_ROW_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_NAMED_VALUE_ROW_COLUMNS)
};

// Either an app (its bundle identifier, and its platform as the value) or one property of it ("identifier.name").
class TDAppConfig : public NamedValueRow {
public:
    static constexpr TableSpec kTable{.rowName = "TDAppConfig", .fileName = "app_config"};
};

// What is known of this app and of the others that it promotes.
class TDAppConfigTable : public TTable<TDAppConfig> {
public:
    // The properties of one app; one without a row is empty.
    struct ConfigHandler {
        std::string version() const { return Property("version"); }
        // In the current language where there is a translation.
        std::string name() const { return TranslatedProperty("name"); }
        std::string desc() const { return TranslatedProperty("desc"); }
        std::string app_id() const { return Property("app_id"); }
        std::string download_url() const { return Property("download_android"); }
        std::string icon() const { return Property("icon"); }
        std::string preview_image() const { return Property("preview_image"); }

        std::string identifier;

    private:
        std::string Property(std::string_view property) const;
        std::string TranslatedProperty(std::string_view property) const;
    };
    using HandlerList = std::vector<ConfigHandler>;

    // The apps that run on this platform. Both lists are built on first use and kept until Reset.
    static const HandlerList& GetConfigHandlerList();
    // The same without the running app.
    static const HandlerList& GetExtensionConfigList();
    static std::optional<ConfigHandler> GetConfigHandler(std::string_view bundleID);
    static std::optional<ConfigHandler> GetRandomExtensionConfig();
    static void InitConfigHandlerList();
    static void Reset();

private:
    static inline std::optional<HandlerList> s_ConfigHandlerList;
    static inline std::optional<HandlerList> s_ExtensionConfig;
};

// A value that the configuration server can replace.
class TDRemoteConfig : public NamedValueRow {
public:
    static constexpr TableSpec kTable{.rowName = "TDRemoteConfig", .fileName = "remote_config"};
};

// A missing id is logged and gives the default. Lists are separated by "#".
class TDRemoteConfigTable : public TTable<TDRemoteConfig> {
public:
    static int QueryInt(std::string_view type, int defaultValue = 0);
    static float QueryFloat(std::string_view type, float defaultValue = 0);
    static std::string QueryString(std::string_view type, std::string defaultValue = {});
    static std::vector<int> QueryIntList(std::string_view type, std::vector<int> defaultValue = {});
    static std::vector<float> QueryFloatList(std::string_view type, std::vector<float> defaultValue = {});
};

#define PELLAM_SOCIAL_ADAPTER_COLUMNS(COLUMN) \
    COLUMN(std::string, id, Id)               \
    COLUMN(std::string, param1, Param1)       \
    COLUMN(std::string, param2, Param2)

// A text or an id for the social features.
class TDSocialAdapter : public TTableRow<TDSocialAdapter> {
public:
    static constexpr TableSpec kTable{
        .rowName = "TDSocialAdapter", .fileName = "social_adapter", .miss = MissedLookup::Silent};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_SOCIAL_ADAPTER_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_SOCIAL_ADAPTER_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_SOCIAL_ADAPTER_COLUMNS)
};

class TDSocialAdapterTable : public TTable<TDSocialAdapter> {};

}  // namespace Pellam
