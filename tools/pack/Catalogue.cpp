/*
 * Describes each packed bundle, with its hash, size, build time, dependencies and assets, and adds
 * that as a file to the package. It reads Build::GetBundles, so it has to run as a finishing step,
 * once the bundles are listed.
 */
#include "tools/pack/Catalogue.h"

#include "base/Hash.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/Clock.h"
#include "engine/assets/Package.h"
#include "engine/scene/Template.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/catalogue/AssetDataPackage.h"
#include "tools/pack/Importer.h"

namespace Pack {
namespace {

using namespace Pellam;

// Updates go by build time, so a bundle keeps its time for as long as its bytes stay the same.
int64_t BuildTimeOf(Build& build, const std::string& md5) {
    // Called just when the cache has no time for this hash. A successful run drops cache entries
    // it didn't use, so bytes that go away and come back later get a new time.
    const auto now = [] { return std::to_string(Engine::SystemClock().GetUtcTime().Ticks()); };
    return Base::ParseInt64(build.Cached("build time " + md5, now)).value();
}

AssetDataPackage Describe(Build& build, const PackedBundle& bundle) {
    ABUnit unit{.abName = PackedBundle::PathOf(bundle.name),
                .md5 = Base::Md5Hex(bundle.bytes),
                .fileSize = static_cast<int>(bundle.bytes.size())};
    unit.buildTime = BuildTimeOf(build, unit.md5);
    for (const std::string& dependency : bundle.dependencies)
        unit.abDepends.push_back(PackedBundle::PathOf(dependency));

    // Reads the unit's build time, so it must come before the unit is moved into the package.
    AssetDataPackage package(bundle.name, bundle.name, unit.buildTime);
    // The index ties each asset below to this bundle.
    const int index = package.AddAssetBundleName(std::move(unit));
    for (const PackedAsset* asset : bundle.assets) {
        const eResType type = asset->kind == Engine::SceneAsset::kKind ? eResType::kABScene : eResType::kABAsset;
        package.AddAssetData({Base::ToLower(asset->name), type, index});
    }
    return package;
}

}  // namespace

void WriteCatalogue(Build& build) {
    for (const PackedBundle& bundle : build.GetBundles()) {
        build.AddFile(
            Format("{0}{1}/{2}", Engine::Package::kBundleFolder, bundle.name, ProjectPathConfig::kDefaultCatalogueName),
            SerializeHelper::ToBinary(Describe(build, bundle).GetSerializeData()));
    }
}

}  // namespace Pack
