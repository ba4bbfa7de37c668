#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pellam/resources/catalogue/AssetDataPackage.h"

namespace Pellam {

class AssetDataTable;

// The base addresses of a game that updates its bundles. Each ends in "/".
struct ResUpdateConfig {
    static inline std::string RES_WEB_URL;
    static inline std::string ZIP_WEB_URL;
};

// One package of the catalogue that can be updated, and where its files are. Paths are relative to the server's base
// address and to the persistent "Res/" folder alike.
class ResPackage {
public:
    // As in ResPackage("audio", "Assets/").
    ResPackage(std::string packageName, std::string relativePath)
        : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {}

    const std::string& packageName() const { return m_PackageName; }
    // The bundles that are never updated.
    const std::vector<std::string>& updateBlackList() const { return m_UpdateBlackList; }
    void SetUpdateBlackList(std::vector<std::string> names) { m_UpdateBlackList = std::move(names); }

    std::string folder() const { return m_RelativePath + m_PackageName + "/"; }
    std::string parentFolder() const { return m_RelativePath + m_PackageName.substr(0, m_PackageName.rfind('/') + 1); }
    std::string configFile() const;
    std::string zipFileName() const;
    std::string GetABLocalRelativePath(const std::string& abName) const { return m_RelativePath + abName; }

private:
    std::string m_PackageName;
    std::string m_RelativePath;
    std::vector<std::string> m_UpdateBlackList;
};

// The bundles that an unfinished update has fetched so far, a line for each, so that the next try can skip them.
class ResUpdateRecord {
public:
    explicit ResUpdateRecord(const ResPackage& package);

    void AddRecord(const ABUnit& unit) const;
    // Makes the catalogue say of each recorded bundle what the record does. Damaged lines are skipped.
    void ApplyTo(AssetDataTable& table) const;
    void Delete() const;

private:
    std::string m_Path;
};

}  // namespace Pellam
