#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

// The application's folders. Each path ends in a separator, and the persistent ones are made when first asked for.
namespace FilePath {

const std::string& persistentDataPath();
// The assets inside the package.
const std::string& streamingAssetsPath();
// Downloaded files that override those of the package.
const std::string& persistentDataPath4Res();
const std::string& persistentDataPath4Photo();
const std::string& persistentDownloadCachePath();

// A folder inside the persistent one, such as "Record/". It is made whenever it is missing.
std::string GetPersistentPath(std::string_view relative);

// The downloaded copy if there is one, and otherwise the place in the package. A name that would leave those folders
// gives the empty path.
std::string GetResPathInPersistentOrStream(std::string_view name);

// Adds the path of every file of that name in or below the folder: a folder's own before those of its sub-folders.
void GetFileInFolder(const std::string& folder, std::string_view fileName, std::vector<std::string>& result);

}  // namespace FilePath

// A "." or "/" that is the first character doesn't count as a separator.
namespace PathHelper {

// "a.b.c" gives "a.b".
std::string FileNameWithoutSuffix(std::string_view name);
// "UI/Panels/HomePanel.asset" gives "HomePanel".
std::string FullAssetPath2Name(std::string_view fullPath);
// The absolute path of the file's folder, ending in "/".
std::string GetFolderPath(std::string_view filePath);

}  // namespace PathHelper
}  // namespace Pellam
