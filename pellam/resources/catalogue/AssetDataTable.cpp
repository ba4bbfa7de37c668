/*
 * Spreads the catalogue over packages and answers look-ups by asking them in turn. Loading and
 * adding change only the list of all packages; SwitchLanguage then copies it into the active list
 * without the other languages. Asset and dependency look-ups therefore miss a new package until
 * that call, while GetABUnit sees it at once. Both lists share the same package objects, so a
 * bundle added to an active package shows up in both.
 */
#include "pellam/resources/catalogue/AssetDataTable.h"

#include <ranges>

#include "base/Text.h"
#include "pellam/resources/ProjectPathConfig.h"

namespace Pellam {
namespace {

constexpr std::string_view kLanguageFolder = "i18res";
constexpr std::string_view kVariantFolder = "subres";

}  // namespace

// The folder may stand anywhere in the name: "ui/subres/hd/icon" splits into the head "ui/subres/"
// and the sub-folder "hd", which gives the key "ui/subres/[hd]" and the path "ui/subres/hd". The
// language folder is tried first, so it decides when a name has both.
AssetDataTable::PackageKey AssetDataTable::GetPackageKeyFromABName(std::string_view name) {
    const std::string top(name.substr(0, name.find('/')));
    // A name without a slash is a package by itself.
    if (top.size() == name.size()) return {top, top};
    for (const std::string_view folder : {kLanguageFolder, kVariantFolder}) {
        const size_t position = name.find(folder);
        if (position == name.npos) continue;
        const std::string_view head = name.substr(0, position + folder.size() + 1);
        const std::string_view rest = name.substr(head.size());
        const std::string_view sub = rest.substr(0, rest.find('/'));
        // A name that ends at the folder, such as "ui/subres", has no sub-folder and falls back to
        // its top folder, "ui".
        if (sub.empty()) break;
        return {Format("{0}[{1}]", head, sub), Format("{0}{1}", head, sub)};
    }
    return {top, top};
}

AssetDataTable::PackagePtr AssetDataTable::BuildAssetDataPackage(const AssetDataPackage::SerializeData& data,
                                                                 std::string path) {
    return std::make_shared<AssetDataPackage>(data, std::move(path));
}

bool AssetDataTable::LoadPackageFromFile(const std::string& path) {
    const auto data = path.empty() ? nullptr : AssetDataPackage::SerializeData::Load(path);
    if (!data) return false;
    const PackagePtr loaded = GetAssetDataPackage(data->key);
    // Keeping the newer package counts as success. With equal build times the file replaces what
    // is loaded.
    if (loaded && loaded->buildTime() > data->buildTime) return true;
    // When nothing was loaded under the key, this erases nothing. The replacement goes to the end,
    // so its place in the look-up order changes too, and the old package stays active until the
    // next SwitchLanguage.
    std::erase(m_AllAssetDataPackages, loaded);
    m_AllAssetDataPackages.push_back(BuildAssetDataPackage(*data, path));
    return true;
}

void AssetDataTable::SwitchLanguage(std::string_view key) {
    // Starts again from the full list, so that languages dropped by an earlier switch can return.
    m_ActiveAssetDataPackages = m_AllAssetDataPackages;
    // The brackets make the match exact: "cn" keeps "i18res/[cn]" but not "i18res/[cn2]". Packages
    // outside the language folder stay, variants included.
    std::erase_if(m_ActiveAssetDataPackages, [mark = Format("[{0}]", key)](const PackagePtr& package) {
        return Base::Contains(package->key(), kLanguageFolder) && !Base::Contains(package->key(), mark);
    });
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

void AssetDataTable::Reset() {
    // Callers may still hold a package, as AddAssetBundleName hands them out, so each is emptied
    // as well as let go.
    for (const PackagePtr& package : m_AllAssetDataPackages) package->Reset();
    m_AllAssetDataPackages.clear();
    m_ActiveAssetDataPackages.clear();
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const PackagePtr& package : m_AllAssetDataPackages) package->Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const PackagePtr& package : m_AllAssetDataPackages) package->Dump();
    Log::i("#DUMP AssetDataTable END");
}

AssetDataTable::PackagePtr AssetDataTable::GetAssetDataPackage(std::string_view key) const {
    const auto found = std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
    return found == m_AllAssetDataPackages.end() ? nullptr : *found;
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
    for (const PackagePtr& package : m_ActiveAssetDataPackages) {
        if (const AssetData* asset = package->GetAssetData(assetName)) return asset;
    }
    return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
    for (const PackagePtr& package : m_ActiveAssetDataPackages) {
        if (auto name = package->GetAssetBundleName(assetName, index)) return *name;
    }
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return {};
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    for (const PackagePtr& package : m_ActiveAssetDataPackages) {
        if (auto path = package->GetAssetBundlePath(assetName)) return *path;
    }
    Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return {};
}

std::string AssetDataTable::FindBundleOfAsset(std::string_view assetName) const {
    const AssetData* asset = GetAssetData(assetName);
    if (!asset) {
        Log::e("Not Find AssetData For Asset:{0}", assetName);
        return {};
    }
    std::string bundle = GetAssetBundleName(asset->assetName(), asset->assetBundleIndex());
    if (bundle.empty()) Log::e("Not Find AssetBundle In Config:{0}", asset->assetBundleIndex());
    return bundle;
}

// The name may also be that of an asset, which gives the bundle that holds it. The unit can be
// changed through the pointer although the table is const, because constness doesn't pass through
// the shared pointers.
ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
    for (const PackagePtr& package : m_AllAssetDataPackages | std::views::reverse) {
        if (ABUnit* unit = package->GetABUnit(name)) return unit;
    }
    return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> units;
    for (const PackagePtr& package : m_AllAssetDataPackages | std::views::reverse) {
        units.insert(units.end(), package->GetAllABUnit().begin(), package->GetAllABUnit().end());
    }
    return units;
}

// An unknown bundle gives an empty list without a log, just like one that has no dependencies.
std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(std::string_view url) const {
    const std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    for (const PackagePtr& package : m_ActiveAssetDataPackages) {
        if (auto dependencies = package->GetAssetBundleDepends(name)) return *dependencies;
    }
    return {};
}

AssetDataTable::AddedBundle AssetDataTable::AddAssetBundleName(ABUnit unit) {
    const auto [key, path] = GetPackageKeyFromABName(unit.abName);
    // An empty name, or one like "/panel" whose top folder is empty, gives index -1 and no
    // package.
    if (key.empty()) return {};
    PackagePtr package = GetAssetDataPackage(key);
    if (!package) {
        package = m_AllAssetDataPackages.emplace_back(std::make_shared<AssetDataPackage>(key, path, unit.buildTime));
        Log::i("#Create Config Group:{0}", key);
    }
    return {package->AddAssetBundleName(std::move(unit)), package};
}

bool AssetDataTable::AddAssetData(std::string_view key, const AssetData& data) {
    const PackagePtr package = GetAssetDataPackage(key);
    if (!package) Log::e("Not Find Group:{0}", key);
    return package && package->AddAssetData(data);
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData,
                                                    bool addNew) {
    std::vector<ABUnit> units = newData.GetAllABUnit();
    // Undoes the latest-first order of the packages, which also turns round the bundles within
    // each.
    std::ranges::reverse(units);
    std::erase_if(units, [&](const ABUnit& unit) {
        const ABUnit* old = oldData.GetABUnit(unit.abName);
        // A known bundle goes when its digest is the same or its build time is no later: against
        // an old time of 100, a changed bundle of time 100 is dropped and one of 101 stays. An
        // unknown one stays only with `addNew`.
        return old ? old->md5 == unit.md5 || old->buildTime >= unit.buildTime : !addNew;
    });
    return units;
}

}  // namespace Pellam
