/*
 * Reads one settings asset on first use, keeps it in s_Instance and builds the bundle paths from
 * its fields. The path methods join folder and name without adding a separator, so the configured
 * folder has to end in a slash. Reset drops the instance, so a reference taken from a getter
 * should not be kept across it.
 */
#include "pellam/resources/ProjectPathConfig.h"

#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/kinds/InternalRes.h"

namespace Pellam {
namespace {

constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";

std::shared_ptr<ProjectPathConfig> LoadFrom(std::string_view path) {
    // The prefix goes before the engine sees the path: "Resources/Config/ProjectConfig" is asked
    // for as "Config/ProjectConfig".
    return Engine::Assets::LoadResource<ProjectPathConfig>(ProjectPathConfig::ResourcesPath2Path(path));
}

std::shared_ptr<ProjectPathConfig> LoadConfig() {
    if (auto config = LoadFrom(PROJECT_CONFIG_PATH)) return config;
    Log::w("Not Find Project Config File, Try Load Default Config.");
    if (auto config = LoadFrom(DEFAULT_PROJECT_CONFIG_PATH)) return config;
    const std::string error = "Not Find Default Project Config File!";
    Log::e(error);
    Engine::App::Abort(error);
    return nullptr;
}

std::shared_ptr<ProjectPathConfig> s_Instance;

}  // namespace

void ProjectPathConfig::Describe(Engine::Fields<ProjectPathConfig>& fields) {
    fields.Optional("m_AppConfigPath", &ProjectPathConfig::m_AppConfigPath);
    fields.Optional("m_UIRootPath", &ProjectPathConfig::m_UIRootPath);
    fields.Optional("m_ABRelativePath", &ProjectPathConfig::m_ABRelativePath);
    fields.Optional("m_ExportABConfigFile", &ProjectPathConfig::m_ExportABConfigFile);
    fields.Optional("m_TableFolder", &ProjectPathConfig::m_TableFolder);
}

Handle<ProjectPathConfig> ProjectPathConfig::S() {
    // A failed load leaves this null, so the next call tries both files again.
    if (!s_Instance) s_Instance = LoadConfig();
    return s_Instance.get();
}

void ProjectPathConfig::Reset() { s_Instance = nullptr; }

std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) { return InternalRes::Name2Path(path); }

std::string ProjectPathConfig::absExportRootFolder() { return FilePath::streamingAssetsPath() + abRelativePath(); }

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    return FilePath::GetResPathInPersistentOrStream(abRelativePath() + std::string(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    // With the folder "Assets/", the name "ui/shop" becomes "Assets/ui/shop" below the persistent
    // folder; "Assets" without its slash would give "Assetsui/shop".
    return FilePath::persistentDataPath4Res() + abRelativePath() + std::string(name);
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    // Undoes absExportRootFolder() + name, so the packaged url of "ui/shop" gives "ui/shop" again.
    return Base::Replace(url, absExportRootFolder(), "");
}

}  // namespace Pellam
