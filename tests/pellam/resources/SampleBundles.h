/*
 * Builds the files of a small package in memory, so that tests can put them on a server or write
 * them to disk. Add encodes a bundle and enters it in the package's table, GetFiles joins the
 * bundles with the serialized table, and Install writes the result below Res.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/File.h"
#include "base/Hash.h"
#include "engine/assets/BundleFile.h"
#include "pellam/resources/catalogue/AssetDataPackage.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// The files of one package, by their paths below "Res/" or a server's base address.
class SamplePackage {
public:
    SamplePackage(const std::string& key, int64_t buildTime) : m_Package(key, key, buildTime) {}

    // Adds a bundle whose assets are of one kind, by name and bytes.
    SamplePackage& Add(const std::string& bundle, const std::map<std::string, std::string>& assets,
                       std::vector<std::string> dependencies = {}, std::string_view kind = Engine::TextAsset::kKind) {
        std::vector<Engine::BundleFile::Entry> entries;
        for (const auto& [name, bytes] : assets) entries.push_back({name, kind, name, bytes});
        // The reference into the map stays valid, and hash and size are taken from these encoded
        // bytes, so the table matches the file exactly.
        const std::string& file = m_Files["Assets/" + bundle] = Engine::BundleFile::Encode(entries);
        // The index ties the assets to their bundle, so the bundle has to be entered before them.
        const int index = m_Package.AddAssetBundleName({bundle, std::move(dependencies), Base::Md5Hex(file),
                                                        static_cast<int>(file.size()), m_Package.buildTime()});
        const auto type = kind == Engine::SceneAsset::kKind ? Pellam::eResType::kABScene : Pellam::eResType::kABAsset;
        for (const auto& [name, bytes] : assets) m_Package.AddAssetData({name, type, index});
        return *this;
    }

    std::map<std::string, std::string> GetFiles() const {
        // Works on a copy and serializes the table afresh, so a call covers the bundles added so
        // far and more can follow.
        auto files = m_Files;
        files["Assets/" + m_Package.key() + "/asset_bindle_config.bin"] =
            Pellam::SerializeHelper::ToBinary(m_Package.GetSerializeData());
        return files;
    }

    // As if it had been downloaded.
    void Install() const {
        for (const auto& [path, bytes] : GetFiles())
            ASSERT_TRUE(Base::WriteFileSafely(DataFolder() / "Res" / path, bytes));
    }

private:
    Pellam::AssetDataPackage m_Package;
    std::map<std::string, std::string> m_Files;
};

}  // namespace Testing
