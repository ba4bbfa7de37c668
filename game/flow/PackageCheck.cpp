/*
 * Compares the table names that the start preloads with a single listing of the assets folder, and
 * goes on to the catalogues' own check only when none is missing. The answer is a text naming one
 * fault, or nothing.
 */
#include "game/flow/PackageCheck.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/assets/Package.h"
#include "game/tables/TableModule.h"
#include "pellam/resources/catalogue/PackedCatalogue.h"
#include "pellam/tables/TableMetaData.h"

namespace Torvane::Game {

std::optional<std::string> FindPackageFault() {
    namespace Package = Engine::Package;
    const std::vector<std::string> entries = Package::List(Package::kAssetsFolder);
    for (const std::string& table : TableModule::GetPreLoadTableNames()) {
        const std::string wanted = std::string(Package::kAssetsFolder) + TableHelper::GetTableFilePath(table);
        // The tables are found whatever the letter case of their names.
        const auto isWanted = [&wanted](const std::string& entry) { return Base::EqualsIgnoreCase(entry, wanted); };
        // The first missing table ends the search, so a package that lacks several is reported by
        // one name.
        if (std::ranges::none_of(entries, isWanted)) return Format("it lacks {0}", wanted);
    }
    return Pellam::FindPackedCatalogueFault();
}

}  // namespace Torvane::Game
