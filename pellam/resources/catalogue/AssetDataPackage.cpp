/*
 * Holds the bundles of one catalogue file in a list, and a map from lower-case names to entries
 * that point into that list by index. A bundle added here gets an entry in the map as well, so one
 * look-up serves both bundles and assets. The indexes are positions, so units may be appended but
 * not removed singly or reordered. SerializeData carries the same content to and from disk, and
 * loading rebuilds the map from it.
 */
#include "pellam/resources/catalogue/AssetDataPackage.h"

#include <filesystem>
#include <utility>

#include "base/Text.h"
#include "pellam/kernel/files/FileMgr.h"
#include "pellam/resources/ProjectPathConfig.h"

namespace Pellam {

std::string ABUnit::ToString() const {
    std::string text = Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    for (const std::string& dependency : abDepends) text += " #:" + dependency;
    return text;
}

std::shared_ptr<AssetDataPackage::SerializeData> AssetDataPackage::SerializeData::Load(const std::string& path) {
    const auto record = SerializeHelper::DeserializeBinary<SerializeData>(FileMgr::S()->OpenReadStream(path));
    if (!record) Log::e("Failed Deserialize AssetDataTable:{0}", path);
    return std::static_pointer_cast<SerializeData>(record);
}

// The format has no field names: Read must take the same fields in the same order and widths, so a
// change here needs the same change there and makes older files unreadable.
void AssetDataPackage::SerializeData::Write(Base::ByteWriter& writer) const {
    writer.WriteText(key);
    writer.WriteCount(abUnitArray.size());
    for (const ABUnit& unit : abUnitArray) {
        writer.WriteText(unit.abName);
        writer.WriteCount(unit.abDepends.size());
        for (const std::string& dependency : unit.abDepends) writer.WriteText(dependency);
        writer.WriteText(unit.md5);
        writer.Write<int64_t>(unit.buildTime);
        writer.Write<int32_t>(unit.fileSize);
    }
    writer.WriteCount(assetDataArray.size());
    for (const AssetData& asset : assetDataArray) {
        writer.WriteText(asset.assetName());
        writer.Write<int32_t>(asset.assetBundleIndex());
        writer.Write(asset.assetType());
    }
    writer.Write<int64_t>(buildTime);
}

// Appends to the arrays without clearing them, so it expects a fresh record.
void AssetDataPackage::SerializeData::Read(Base::ByteReader& reader) {
    key = reader.ReadText();
    for (size_t units = reader.ReadCount(); units > 0; --units) {
        ABUnit& unit = abUnitArray.emplace_back();
        unit.abName = reader.ReadText();
        for (size_t count = reader.ReadCount(); count > 0; --count) unit.abDepends.emplace_back(reader.ReadText());
        unit.md5 = reader.ReadText();
        unit.buildTime = reader.Read<int64_t>();
        unit.fileSize = reader.Read<int32_t>();
    }
    for (size_t assets = reader.ReadCount(); assets > 0; --assets) {
        std::string name(reader.ReadText());
        // The index is stored before the type but passed after it, so it is read into a local
        // first to keep the reads in file order.
        const int index = reader.Read<int32_t>();
        assetDataArray.emplace_back(std::move(name), reader.Read<eResType>(), index);
    }
    buildTime = reader.Read<int64_t>();
}

// The units go in before the assets, because AddAssetData looks bundles up in that list to name
// them when two entries clash. The units need no registering of their own: GetSerializeData writes
// the whole map, bundle entries included. Both folder paths stay as they were.
void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Key = data.key;
    m_BuildTime = data.buildTime;
    m_ABUnitArray = data.abUnitArray;
    m_AssetDataMap.clear();
    for (const AssetData& asset : data.assetDataArray) AddAssetData(asset);
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data;
    data.key = m_Key;
    data.buildTime = m_BuildTime;
    data.abUnitArray = m_ABUnitArray;
    // Assets come out sorted by their lower-case key, yet each keeps the spelling it was added
    // with.
    for (const auto& [name, asset] : m_AssetDataMap) data.assetDataArray.push_back(asset);
    return data;
}

void AssetDataPackage::LoadFromFile(const std::string& path) {
    // A failed load leaves the present content untouched.
    if (const auto data = SerializeData::Load(path)) SetSerizlizeData(*data);
}

void AssetDataPackage::Save(const std::string& outFolder) const {
    // Nothing is put between the first two parts, so `outFolder` must end with a separator: "out/"
    // and "ui" give the folder "out/ui".
    const std::string path = Format("{0}{1}/{2}", outFolder, m_ExportPath, ProjectPathConfig::abConfigfileName());
    const SerializeData data = GetSerializeData();
    const bool saved = ERunner::Run([&] {
        std::filesystem::create_directories(outFolder + m_ExportPath);
        SerializeHelper::SerializeBinary(path, &data);
    });
    if (saved) {
        Log::i("Success Save AssetDataTable:{0}", path);
    } else {
        Log::e("Failed Save AssetDataTable:{0}", path);
    }
}

// Both containers go together, since entries would otherwise point at units that are gone. The
// key, build time and paths remain.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataMap.clear();
}

void AssetDataPackage::Dump() const {
    const std::string begin = " #DUMP AssetBundleNameArray BEGIN\n";
    const std::string end = " #DUMP AssetBundleNameArray END\n";
    std::string text = "#DUMP AssetDataGroup :" + m_Key + "\n" + begin;
    for (const ABUnit& unit : m_ABUnitArray) text += unit.ToString() + "\n";
    text += end + begin;
    for (const auto& [name, asset] : m_AssetDataMap) text += name + "\n";
    Log::i(text + end + "#DUMP AssetDataGroup END");
}

int AssetDataPackage::AddAssetBundleName(ABUnit unit) {
    if (unit.abName.empty()) return -1;
    // For a known name the new unit is dropped whole, its digest and dependencies included. The
    // map also holds assets, so a name taken by an asset gives the index of the bundle that holds
    // it.
    if (const AssetData* known = GetAssetData(unit.abName)) return known->assetBundleIndex();
    const int index = static_cast<int>(m_ABUnitArray.size());
    m_ABUnitArray.push_back(std::move(unit));
    // The name is read back from the list because `unit` has been moved from.
    AddAssetData({m_ABUnitArray.back().abName, eResType::kAssetBundle, index});
    return index;
}

// The first entry under a name wins, and "UI/Icon" clashes with "ui/icon". A name that ends in a
// space is logged but still added.
bool AssetDataPackage::AddAssetData(const AssetData& data) {
    const std::string key = Base::ToLower(data.assetName());
    if (key.ends_with(' ')) Log::e("Asset Name Is InValid:{0}", key);
    const auto [entry, isNew] = m_AssetDataMap.emplace(key, data);
    if (isNew) return true;

    const auto bundleOf = [this](const AssetData& asset) {
        const ABUnit* unit = UnitAt(asset.assetBundleIndex());
        return unit ? unit->abName : std::string();
    };
    const std::string oldBundle = bundleOf(entry->second);
    // A clash over sprite data, or with an entry whose bundle name contains "anim", is only a
    // warning; the new entry is refused all the same.
    const bool isHarmless = data.assetName().ends_with("spritesdata") || Base::Contains(oldBundle, "anim");
    Log::Write(
        isHarmless ? LogLevel::Warning : LogLevel::Error,
        Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.assetName(), oldBundle, bundleOf(data)));
    return false;
}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    const auto found = m_AssetDataMap.find(Base::ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &found->second;
}

// Walks the list and compares names exactly, letter case included, without using the map.
int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_ABUnitArray, name, &ABUnit::abName);
    if (found != m_ABUnitArray.end()) return static_cast<int>(found - m_ABUnitArray.begin());
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

// The bundle comes from the index alone. The name only shows that the asset belongs to this
// package: index 2 may be valid in several packages, so a caller trying them in turn needs this
// test.
std::optional<std::string> AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index) const {
    const ABUnit* unit = UnitAt(index);
    return unit && m_AssetDataMap.contains(assetName) ? std::optional(unit->abName) : std::nullopt;
}

std::optional<std::string> AssetDataPackage::GetAssetBundlePath(std::string_view assetName) const {
    const ABUnit* unit = GetABUnit(assetName);
    return unit ? std::optional(m_FolderPath + unit->abName) : std::nullopt;
}

// No value means an unknown name, while an empty list means a bundle that depends on nothing;
// AssetDataTable goes on to its next package only for the former.
std::optional<std::vector<std::string>> AssetDataPackage::GetAssetBundleDepends(std::string_view abName) const {
    const ABUnit* unit = GetABUnit(abName);
    return unit ? std::optional(unit->abDepends) : std::nullopt;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) const {
    const AssetData* asset = GetAssetData(assetName);
    return asset ? UnitAt(asset->assetBundleIndex()) : nullptr;
}

ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) {
    // Casting const away is allowed here, as this overload runs only on a package that isn't
    // const.
    return const_cast<ABUnit*>(std::as_const(*this).GetABUnit(assetName));
}

const ABUnit* AssetDataPackage::UnitAt(int index) const {
    return index >= 0 && index < std::ssize(m_ABUnitArray) ? &m_ABUnitArray[index] : nullptr;
}

}  // namespace Pellam
