#pragma once

#include "pellam/kernel/Singleton.h"
#include "pellam/resources/catalogue/AssetDataPackage.h"

namespace Pellam {

// The catalogue: which bundles exist, what each depends on, and where each asset lives. It is made of packages, one for
// each top-level folder of bundles. Assets are looked for in the active packages, those of the current language, the
// earliest loaded first; bundles in all of them, the latest first. S() is the live one; others serve for comparing.
class AssetDataTable final : public TSingleton<AssetDataTable> {
public:
    using PackagePtr = std::shared_ptr<AssetDataPackage>;

    struct PackageKey {
        std::string key;
        std::string path;
    };
    // The package of "ui/panel" is "ui". A language or variant is one of its own: "i18res/cn/font" has the key
    // "i18res/[cn]" and the path "i18res/cn".
    static PackageKey GetPackageKeyFromABName(std::string_view name);
    static PackagePtr BuildAssetDataPackage(const AssetDataPackage::SerializeData& data, std::string path);

    const std::vector<PackagePtr>& allAssetDataPackages() const { return m_AllAssetDataPackages; }
    // It replaces a package of the same key unless that is newer, and isn't active until the next SwitchLanguage.
    // False when the file can't be read.
    bool LoadPackageFromFile(const std::string& path);
    void SwitchLanguage(std::string_view key);
    void Reset();
    void Save(const std::string& outFolder) const;
    void Dump() const;

    PackagePtr GetAssetDataPackage(std::string_view key) const;
    const AssetData* GetAssetData(std::string_view assetName) const;
    // These three log a miss and give the empty text.
    std::string GetAssetBundleName(std::string_view assetName, int index) const;
    std::string GetAssetBundlePath(std::string_view assetName) const;
    std::string FindBundleOfAsset(std::string_view assetName) const;
    ABUnit* GetABUnit(std::string_view name) const;
    std::vector<ABUnit> GetAllABUnit() const;
    // By a bundle's name, or its path in the package.
    std::vector<std::string> GetAllDependenciesByUrl(std::string_view url) const;

    struct AddedBundle {
        int index = -1;
        PackagePtr package;
    };
    // Adds the bundle to its package, which is made when missing, with the bundle's build time.
    AddedBundle AddAssetBundleName(ABUnit unit);
    bool AddAssetData(std::string_view key, const AssetData& data);

private:
    std::vector<PackagePtr> m_ActiveAssetDataPackages;  // In the order that look-ups try them.
    std::vector<PackagePtr> m_AllAssetDataPackages;
};

namespace ABUnitHelper {

// The bundles of `newData` that have another digest and a later build time than in `oldData`; with `addNew`, also those
// that `oldData` lacks.
std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData, bool addNew);

}  // namespace ABUnitHelper
}  // namespace Pellam
