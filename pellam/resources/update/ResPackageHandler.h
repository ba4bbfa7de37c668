#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellam/kernel/Run.h"
#include "pellam/resources/update/IDownloadTask.h"
#include "pellam/resources/update/ResPackage.h"

namespace Pellam {

class ResLoader;

// Brings one package up to date with the server, bundle by bundle or as a zip. What it fetches is used from the next
// start on. It does one thing at a time: a step that is asked for during another is refused with a warning, and every
// other step calls back exactly once, however it went. Main thread only.
class ResPackageHandler final : public Base::Tracked {
public:
    using Callback = Run<ResPackageHandler&>;

    // How often a bundle is fetched before the update gives up.
    static constexpr int kMaxAttempts = 3;

    // The resource name under which a file is downloaded.
    static std::string AssetName2ResName(std::string_view assetName);

    explicit ResPackageHandler(ResPackage package) : m_Package(std::move(package)) {}
    ResPackageHandler(const ResPackageHandler&) = delete;
    ResPackageHandler& operator=(const ResPackageHandler&) = delete;
    ~ResPackageHandler() override;

    // Fetches the server's catalogue and works out which bundles are newer. A failure leaves none to update.
    void CheckUpdateList(Callback callback);
    // Fetches those bundles, and once all have come, installs the catalogue.
    void StartUpdate(Callback callback);
    void DownloadPackage(Callback callback);
    void UnZipPackage(Callback callback);

    const ResPackage& package() const { return m_Package; }
    bool needUpdate() const { return !m_NeedUpdateFileList.empty(); }
    // Whether the last update, download or unpacking succeeded.
    bool updateResult() const { return m_UpdateResult; }
    int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
    float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }

private:
    bool BeginStep(Callback callback);
    void EndStep();
    void QueueFile(const std::string& assetName, const std::string& localPath, const std::string& url, int size,
                   Run<bool> onEnd = {}, OnDownloadValidCheck checker = {});

    void OnRemoteConfigDownloaded();
    bool MayUpdate(const ABUnit& unit) const;
    void InnerStartUpdate();
    void OnResUpdateFinish(bool result, const ABUnit& unit);
    void OnPackageUpdateFinish();
    bool InstallCatalogue() const;

    std::string DownloadedConfigPath() const;
    std::string DownloadedZipPath() const;

    ResPackage m_Package;
    std::shared_ptr<ResLoader> m_Loader;  // Set during a step.
    Callback m_Listener;
    std::vector<ABUnit> m_NeedUpdateFileList;  // Each leaves as it arrives.
    int m_AttemptsLeft = 0;
    bool m_UpdateResult = false;
    float m_NeedUpdateFileSize = 0;
    int m_NeedUpdateFileCount = 0;
    float m_AlreadyUpdateFileSize = 0;
    int m_AlreadyUpdateFileCount = 0;
};

}  // namespace Pellam
