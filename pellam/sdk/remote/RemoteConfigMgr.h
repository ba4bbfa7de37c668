#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"
#include "pellam/resources/AbstractRes.h"
#include "pellam/tables/ConfigTables.h"

namespace Pellam {

class ResLoader;

// Refreshes the tables app_config, remote_config and ad_config, and any that are added, from the configuration
// server, at most every three hours. A file that fails leaves its stored copy alone. Once a whole batch has
// arrived, remote_config and ad_config are read again; the others count from the next start.
class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
public:
    static constexpr const char* KEY_LAST_UPDATE_TIME = "k_lpt123";

    static bool ConfigFileValidChecker(std::string_view raw) { return raw.starts_with("ID"); }
    // Compares dotted versions part by part, as whole numbers; a part that is missing or no number counts as 0.
    static bool IsNewerVersion(std::string_view version, std::string_view than);

    void Init();
    // The listener runs when the check is over, however it went. Start the next check only after that.
    void StartChecker(Run<> listener = {});
    // The name is a file's, such as "Level.txt".
    void AddExtendConfig(std::string name) { m_ExtendConfigs.push_back(std::move(name)); }
    void CheckFirebaseADConfig() const {}

    // Whether app_config knows of a newer version of this app.
    bool CheckAppHasNewVersion() const;
    // Opens the app's download address, or else its store page.
    void OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& data) const;

private:
    static std::string GetAssetUrl(const std::string& path);

    void OnStepFinish();
    void UpdateConfigFile();
    void UpdateRemoteAdConfig();
    void AddDownloadFile(const std::string& name);
    void OnConfigFileDownloadResult(bool result, IRes& res);
    void OnConfigDownloadFinish();

    std::vector<Run<>> m_CheckFuns;
    int m_CheckIndex = -1;
    std::shared_ptr<ResLoader> m_ResLoader;
    Run<> m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_IsDownloadRemoteSuccess = true;
};

}  // namespace Pellam
