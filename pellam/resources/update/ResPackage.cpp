/*
 * Names a package's files and keeps the record of an unfinished update: a text file in the
 * package's folder, with a line of name, md5, size and build time for each bundle.
 */
#include "pellam/resources/update/ResPackage.h"

#include <filesystem>

#include "base/File.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/catalogue/AssetDataTable.h"

namespace Pellam {
namespace {

std::optional<ABUnit> ParseRecordLine(std::string_view line) {
    const std::vector<std::string> cells = Base::Split(line, ':');
    // An empty line or one that was cut short doesn't have four cells and is no record.
    if (cells.size() != 4) return std::nullopt;
    const std::optional<int> fileSize = Base::ParseInt(cells[2]);
    const std::optional<int64_t> buildTime = Base::ParseInt64(cells[3]);
    if (!fileSize || !buildTime) return std::nullopt;
    return ABUnit{.abName = cells[0], .md5 = cells[1], .fileSize = *fileSize, .buildTime = *buildTime};
}

}  // namespace

std::string ResPackage::configFile() const { return folder() + ProjectPathConfig::abConfigfileName(); }

// The name is flattened into a single file name: "ui/main" gives "ui_main.zip".
std::string ResPackage::zipFileName() const { return Base::Replace(m_PackageName, "/", "_") + ".zip"; }

ResUpdateRecord::ResUpdateRecord(const ResPackage& package)
    : m_Path(FilePath::persistentDataPath4Res() + package.folder() + "update_config.bin") {}

void ResUpdateRecord::AddRecord(const ABUnit& unit) const {
    const std::string line = Format("{0}:{1}:{2}:{3}\n", unit.abName, unit.md5, unit.fileSize, unit.buildTime);
    std::string error;
    // The whole file is written again with the new line at its end; a missing file counts as
    // empty.
    if (!Base::WriteFileSafely(m_Path, Base::ReadFile(m_Path).value_or("") + line, &error)) Log::w(error);
}

void ResUpdateRecord::ApplyTo(AssetDataTable& table) const {
    for (const std::string& line : Base::Split(Base::ReadFile(m_Path).value_or(""), '\n')) {
        std::optional<ABUnit> recorded = ParseRecordLine(line);
        if (!recorded) continue;
        if (ABUnit* known = table.GetABUnit(recorded->abName)) {
            // A record holds no dependencies, so the known ones are carried over before the entry
            // is overwritten.
            recorded->abDepends = known->abDepends;
            *known = *recorded;
        } else {
            table.AddAssetBundleName(*recorded);
        }
    }
}

void ResUpdateRecord::Delete() const {
    // With an error code, a removal that fails doesn't throw.
    std::error_code ignored;
    std::filesystem::remove(m_Path, ignored);
}

}  // namespace Pellam
