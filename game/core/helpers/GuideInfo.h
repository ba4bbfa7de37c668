#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "pellam/kernel/files/JsonArchive.h"

namespace Torvane::Game {

// Two positions that a designer has picked for one of the tutorial's templates.
struct GuideInfo {
    void Serialize(Pellam::JsonArchive& json);

    std::string Position1;
    std::string Position2;
};

// The files of those records, which are plain JSON. The designer's own copies lie in the editor folder, and the game
// reads the exported ones. The package can't be written to, so they are exported to the folder whose files override it.
namespace GuideInfoHelper {

// Makes the folder when it is missing.
std::string GetEditorSavePath(std::string_view name);
// Relative to the game's data: "GuideInfo/guide_Arrow.bin".
std::string GetRuntimeSavePath(std::string_view name);
// Writes both copies.
void SaveGuideInfo(std::string_view name, const GuideInfo& info);
// Null when there is none.
std::shared_ptr<GuideInfo> GetGuideInfo(std::string_view name);
// Replaces the exported files by those of the editor folder. It stops at one that can't be read or written.
void ExportAllGuideInfos();

}  // namespace GuideInfoHelper
}  // namespace Torvane::Game
