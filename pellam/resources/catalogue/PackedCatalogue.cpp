/*
 * Checks the mounted package in two passes and describes the first fault it meets. The first pass
 * reads each catalogue, tests that the package contains the bundles it names, and collects those
 * it lists as its own. The second looks for bundle files that were not collected.
 */
#include "pellam/resources/catalogue/PackedCatalogue.h"

#include <set>

#include "engine/assets/Package.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/catalogue/AssetDataPackage.h"

namespace Pellam {
namespace {

namespace Package = Engine::Package;
using Catalogue = AssetDataPackage::SerializeData;

// A missing entry and one whose decoding throws both give null, so the caller has one case to
// report.
std::shared_ptr<Catalogue> ReadCatalogue(const std::string& entry) {
    try {
        const std::optional<std::string> bytes = Package::Read(entry);
        return bytes ? std::static_pointer_cast<Catalogue>(SerializeHelper::FromBinary<Catalogue>(*bytes)) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// The packer names the catalogue by its default; the setting that may rename it is an asset that can't load yet.
std::optional<std::string> FindPackedCatalogueFault() {
    // The leading slash makes the whole file name match, not just its ending.
    const std::string catalogueName = "/" + std::string(ProjectPathConfig::kDefaultCatalogueName);
    const std::vector<std::string> entries = Package::List(Package::kBundleFolder);
    std::set<std::string, std::less<>> catalogued;
    for (const std::string& entry : entries) {
        if (!entry.ends_with(catalogueName)) continue;
        const std::shared_ptr<Catalogue> catalogue = ReadCatalogue(entry);
        if (!catalogue) return Format("its catalogue {0} can't be read", entry);
        for (const ABUnit& unit : catalogue->abUnitArray) {
            // A bundle is known by its own catalogue; the others that name it only need it.
            catalogued.insert(std::string(Package::kBundleFolder) + unit.abName);
            // Dependencies and the bundle itself go through the same test.
            std::vector<std::string> bundles = unit.abDepends;
            bundles.push_back(unit.abName);
            for (const std::string& bundle : bundles) {
                const std::string bundleEntry = std::string(Package::kBundleFolder) + bundle;
                if (!Package::Contains(bundleEntry)) return Format("it lacks {0}, which {1} lists", bundleEntry, entry);
            }
        }
    }
    // Catalogues that list no bundles at all end up here too.
    if (catalogued.empty()) return "it has no catalogue";
    // This has to wait for all the catalogues, since a bundle may be listed by one that comes
    // later in `entries`.
    for (const std::string& entry : entries) {
        if (entry.ends_with(Package::kBundleSuffix) && !catalogued.contains(entry))
            return Format("no catalogue lists {0}", entry);
    }
    return std::nullopt;
}

}  // namespace Pellam
