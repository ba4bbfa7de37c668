/*
 * Stores tutorial position records as JSON files, one per name, in an editor folder and an export
 * folder. Saving writes to both, exporting rebuilds the second from the first, and the game loads
 * by a relative path. FileName is shared by all the paths, so a record keeps its file name
 * everywhere.
 */
#include "game/core/helpers/GuideInfo.h"

#include <filesystem>

#include "base/Console.h"
#include "game/Common.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/kernel/files/SerializeHelper.h"

namespace Torvane::Game {
namespace {

constexpr const char* kFolder = "GuideInfo/";
// Reading and writing must agree on this, so every call here passes the same constant.
constexpr bool kEncrypted = false;

std::string FileName(std::string_view name) { return Format("guide_{0}.bin", name); }

std::string EditorFolder() { return FilePath::GetPersistentPath(kFolder); }

std::string ExportFolder() {
    const std::string folder = FilePath::persistentDataPath4Res() + kFolder;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

void GuideInfo::Serialize(JsonArchive& json) {
    // The quoted names are the keys in the files, so records already saved depend on them.
    json.Field("Position1", Position1);
    json.Field("Position2", Position2);
}

std::string GuideInfoHelper::GetEditorSavePath(std::string_view name) { return EditorFolder() + FileName(name); }

std::string GuideInfoHelper::GetRuntimeSavePath(std::string_view name) { return kFolder + FileName(name); }

void GuideInfoHelper::SaveGuideInfo(std::string_view name, const GuideInfo& info) {
    SerializeHelper::SerializeJson(GetEditorSavePath(name), &info, kEncrypted);
    SerializeHelper::SerializeJson(ExportFolder() + FileName(name), &info, kEncrypted);
}

std::shared_ptr<GuideInfo> GuideInfoHelper::GetGuideInfo(std::string_view name) {
    return SerializeHelper::DeserializeJsonRelativePath<GuideInfo>(GetRuntimeSavePath(name), kEncrypted);
}

void GuideInfoHelper::ExportAllGuideInfos() {
    std::filesystem::remove_all(ExportFolder());
    // The second call creates the folder again, which the line above has just removed along with
    // its old files.
    const std::string folder = ExportFolder();
    for (const auto& file : std::filesystem::directory_iterator(EditorFolder())) {
        const auto info = SerializeHelper::DeserializeJson<GuideInfo>(file.path(), kEncrypted);
        // Stopping here leaves the files exported so far and prints no success message.
        if (!SerializeHelper::SerializeJson(folder + file.path().filename().string(), info.get(), kEncrypted)) return;
    }
    Base::Console::Info("Export Success");
}

}  // namespace Torvane::Game
