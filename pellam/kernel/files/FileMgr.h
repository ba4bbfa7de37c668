#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Zip.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Reads data files by a relative name such as "config/const.txt": from the persistent "Res/" folder, where updates
// go, or else from the package, whose names ignore letter case. Any thread may read.
class FileMgr final : public TSingleton<FileMgr> {
public:
    // Call it on the main thread before another thread reads, so that the folders are found there.
    void InitStreamingAssetPath();

    bool FileExists(std::string_view name) const;
    // The file's bytes. A file that is in neither place is logged as an error.
    std::optional<std::string> ReadSync(std::string_view name) const;

    // By a full path: a plain file's, or one into the package. Null when there is no such file.
    std::unique_ptr<std::istream> OpenReadStream(std::string_view path) const;
    // Adds a path for OpenReadStream for every file of the package whose name ends with `fileName`.
    void GetFileInInner(std::string_view fileName, std::vector<std::string>& result) const;

    void OnSingletonInit() override;

private:
    std::optional<std::string> FindFilePathInExteral(std::string_view name) const;
    const std::string* FindEntry(std::string_view name) const;
    std::optional<std::string> ReadEntry(std::string_view name, std::string_view shownAs) const;

    std::vector<std::string> m_SearchDirList;
    std::string m_PackagePath;
    std::unique_ptr<Base::ZipReader> m_ZipFile;  // Null when the package couldn't be opened.
};

}  // namespace Pellam
