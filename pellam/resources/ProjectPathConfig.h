#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"
#include "pellam/Common.h"

namespace Pellam {

// The settings asset that says where things are. It is read straight from the engine, since the resource manager
// needs it to start. Main thread only.
class ProjectPathConfig final : public Engine::Asset, public Base::Tracked {
public:
    static constexpr std::string_view DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    // Where the packer puts the catalogue.
    static constexpr std::string_view kDefaultCatalogueName = "asset_bindle_config.bin";

    static void Describe(Engine::Fields<ProjectPathConfig>& fields);

    // Loaded on first use. With neither the project's asset nor the default one, it is null, every path below throws,
    // and the application ends.
    static Handle<ProjectPathConfig> S();
    // The next use loads it again.
    static void Reset();

    // Drops the leading "Resources/".
    static std::string ResourcesPath2Path(std::string_view path);

    static const std::string& appConfigPath() { return S()->m_AppConfigPath; }
    static const std::string& uiRootPath() { return S()->m_UIRootPath; }
    static const std::string& tableFolder() { return S()->m_TableFolder; }
    // The folder of the bundles, below both the package's assets and the persistent "Res/" folder.
    static const std::string& abRelativePath() { return S()->m_ABRelativePath; }
    static const std::string& abConfigfileName() { return S()->m_ExportABConfigFile; }
    static std::string exportRootFolder() { return "StreamingAssets/" + abRelativePath(); }
    static std::string absExportRootFolder();

    // The downloaded copy of a bundle if there is one, and otherwise the packaged one.
    static std::string AssetBundleName2Url(std::string_view name);
    // Where a downloaded copy goes.
    static std::string AssetBundleName2ExterUrl(std::string_view name);
    static std::string AssetBundleUrl2Name(std::string_view url);

private:
    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile{kDefaultCatalogueName};
    std::string m_TableFolder = "config/";
};

}  // namespace Pellam
