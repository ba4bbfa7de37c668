/*
 * Works out the application's folders and searches them, and takes path strings apart. The fixed
 * paths are function-local statics, so each is computed once, on first use, and stays the same for
 * the run. The persistent sub-folders are built on persistentDataPath through GetPersistentPath,
 * which also creates them on disk.
 */
#include "pellam/kernel/files/FilePath.h"

#include <algorithm>
#include <filesystem>

#include "base/File.h"
#include "engine/app/App.h"
#include "engine/assets/Package.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

namespace fs = std::filesystem;

const std::string& FilePath::persistentDataPath() {
    // Joining an empty name adds the separator, so "/data/files" becomes "/data/files/" and
    // callers can append names directly.
    static const std::string path = (Engine::App::GetDataFolder() / "").string();
    return path;
}

const std::string& FilePath::streamingAssetsPath() {
    static const std::string path = Engine::Package::GetAssetsPath();
    return path;
}

const std::string& FilePath::persistentDataPath4Res() {
    // The folder is created along with the static, so later calls neither check for it nor make it
    // again.
    static const std::string path = GetPersistentPath("Res/");
    return path;
}

const std::string& FilePath::persistentDataPath4Photo() {
    // The backslash is no separator: it is part of the folder's name, and begins the names of the files beside it.
    static const std::string path = GetPersistentPath("Photos\\");
    return path;
}

const std::string& FilePath::persistentDownloadCachePath() {
    static const std::string path = GetPersistentPath("Download/");
    return path;
}

std::string FilePath::GetPersistentPath(std::string_view relative) {
    // This is plain joining of text, so the caller's own "/" at the end of the argument is what
    // makes the result end in one.
    std::string path = persistentDataPath() + std::string(relative);
    std::error_code error;
    fs::create_directories(path, error);
    // A failure is logged and the path is returned all the same; the caller notices when it uses
    // the folder.
    if (error) Log::e("Can't make the folder {0}: {1}", path, error.message());
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(std::string_view name) {
    if (!Base::StaysInsideFolder(name)) return {};
    const std::string downloaded = persistentDataPath4Res() + std::string(name);
    std::error_code error;
    // The path in the package is returned without a check that the file is there.
    return fs::is_regular_file(downloaded, error) ? downloaded : streamingAssetsPath() + std::string(name);
}

void FilePath::GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& result) {
    std::vector<std::string> subFolders;
    std::error_code error;
    // A folder that can't be opened yields no entries and so adds nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // A link to a folder could lead in a circle.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            subFolders.push_back(entry.path().string());
        } else if (entry.path().filename() == fileName && entry.is_regular_file(error)) {
            result.push_back(fs::absolute(entry.path()).string());
        }
    }
    // The file system's own order would differ from run to run.
    std::ranges::sort(subFolders);
    // Descending after the loop puts this folder's own matches first, and its iterator is closed
    // before the next folder is opened.
    for (const std::string& subFolder : subFolders) GetFileInFolder(subFolder, fileName, result);
}

std::string PathHelper::FileNameWithoutSuffix(std::string_view name) {
    const size_t dot = name.rfind('.');
    // With no dot, the position is npos and substr keeps the whole name. A leading dot, as in
    // ".config", also leaves it whole.
    return std::string(dot == 0 ? name : name.substr(0, dot));
}

std::string PathHelper::FullAssetPath2Name(std::string_view fullPath) {
    const std::string name = FileNameWithoutSuffix(fullPath);
    const size_t slash = name.rfind('/');
    // "UI/Panels/HomePanel" has its last slash at 9, so the name starts at 10. "/Home" has it at 0
    // and is returned unchanged.
    return slash == 0 || slash == name.npos ? name : name.substr(slash + 1);
}

std::string PathHelper::GetFolderPath(std::string_view filePath) {
    // Normalizing works on the text alone, so the file needn't exist: "/data/x/../save.json" gives
    // "/data/".
    return (fs::absolute(filePath).lexically_normal().parent_path() / "").string();
}

}  // namespace Pellam
