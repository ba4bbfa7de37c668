#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/pack/Importer.h"

namespace Pack {

// Turns a content folder into a package. It checks the content by loading every asset with the game's own code,
// so it needs an Application with the classes registered; that application's assets are replaced by these.
class Packer final : public Build {
public:
    // Slow steps keep their results in `cacheFolder` from run to run.
    Packer(const std::filesystem::path& contentFolder, std::filesystem::path cacheFolder);

    // False when there were mistakes, and then the package is left as it was.
    bool Run(const Steps& steps, const std::filesystem::path& package);
    const std::vector<std::string>& GetMistakes() const { return m_Mistakes; }

    std::vector<const Source*> GetSources(std::string_view suffix) const override;
    void AddAsset(const Source& source, std::string name, std::string_view kind, std::string bytes) override;
    void AddFile(std::string entry, std::string bytes) override;
    void Report(std::string message) override;
    void Attempt(const Source& source, const std::function<void()>& step) override;
    std::string Cached(std::string_view key, const std::function<std::string()>& make) override;
    std::filesystem::path GetScratchFolder() const override { return m_CacheFolder / "scratch"; }
    const PackedAsset* FindAsset(std::string_view name) const override;
    const std::vector<PackedBundle>& GetBundles() const override { return m_Bundles; }

private:
    // For each bundle, the bundles that it refers to, each with one reference as an example.
    using References = std::map<std::string, std::map<std::string, std::string>>;

    void Attempt(std::string_view path, const std::function<void()>& step);
    bool RunSteps(const std::vector<Step>& steps);
    void MountAssets();
    References LoadEveryAsset();
    void ListBundles(const References& references);
    void ReportUnreadSources();
    void PruneCache() const;

    std::filesystem::path m_CacheFolder;
    std::vector<Source> m_Sources;
    mutable std::set<const Source*> m_Read;
    std::map<std::string, PackedAsset> m_Assets;
    std::map<std::string, std::string> m_Entries;
    std::vector<PackedBundle> m_Bundles;
    std::vector<std::string> m_Mistakes;
    std::set<std::filesystem::path> m_CacheFilesUsed;
    std::mutex m_Mutex;
};

}  // namespace Pack
