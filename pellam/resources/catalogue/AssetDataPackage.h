#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/kernel/files/SerializeHelper.h"
#include "pellam/resources/AbstractRes.h"

namespace Pellam {

// One bundle of the catalogue.
struct ABUnit {
    std::string ToString() const;

    std::string abName;
    std::vector<std::string> abDepends;
    std::string md5;
    int fileSize = 0;
    int64_t buildTime = 0;  // In ticks.
};

// One name that the catalogue knows: a bundle, or something in one.
class AssetData {
public:
    AssetData() = default;
    AssetData(std::string assetName, eResType assetType, int abIndex)
        : m_AssetName(std::move(assetName)), m_AbIndex(abIndex), m_AssetType(assetType) {}

    const std::string& assetName() const { return m_AssetName; }
    // Into its package's list of bundles.
    int assetBundleIndex() const { return m_AbIndex; }
    eResType assetType() const { return m_AssetType; }

private:
    std::string m_AssetName;
    int m_AbIndex = 0;
    eResType m_AssetType = eResType::kAssetBundle;
};

// The part of the catalogue that one file holds: some bundles, and the assets in them. Names ignore letter case. The
// pointers it gives are good until it changes.
class AssetDataPackage {
public:
    // The stored form.
    struct SerializeData final : IBinaryRecord {
        static constexpr std::string_view kRecordType = "AssetDataPackage";

        // Logs an error and gives null when the file is missing, damaged or something else.
        static std::shared_ptr<SerializeData> Load(const std::string& path);

        std::string_view recordType() const override { return kRecordType; }
        void Write(Base::ByteWriter& writer) const override;
        void Read(Base::ByteReader& reader) override;

        std::string key;
        std::vector<ABUnit> abUnitArray;
        std::vector<AssetData> assetDataArray;
        int64_t buildTime = 0;
    };

    AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime)
        : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}
    AssetDataPackage(const SerializeData& data, std::string path) : m_FolderPath(std::move(path)) {
        SetSerizlizeData(data);
    }

    const std::string& key() const { return m_Key; }
    int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }

    void SetSerizlizeData(const SerializeData& data);
    SerializeData GetSerializeData() const;
    void LoadFromFile(const std::string& path);
    void Save(const std::string& outFolder) const;
    void Reset();
    void Dump() const;

    // Gives the bundle's index, which is the existing one for a name that is known, or -1 for an empty name.
    int AddAssetBundleName(ABUnit unit);
    // A name that is taken is logged and refused.
    bool AddAssetData(const AssetData& data);

    const AssetData* GetAssetData(std::string_view name) const;
    int GetAssetBundleIndex(std::string_view name) const;
    // Unlike the other look-ups, this one needs the name in lower case.
    std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
    std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
    std::optional<std::vector<std::string>> GetAssetBundleDepends(std::string_view abName) const;
    // The bundle of that name, or the one that holds the asset of that name.
    const ABUnit* GetABUnit(std::string_view assetName) const;
    ABUnit* GetABUnit(std::string_view assetName);
    const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }

private:
    // Null outside the list: an index comes from a file.
    const ABUnit* UnitAt(int index) const;

    std::string m_Key;
    int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    std::map<std::string, AssetData, std::less<>> m_AssetDataMap;
};

}  // namespace Pellam
