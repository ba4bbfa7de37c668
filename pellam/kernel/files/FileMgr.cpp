/*
 * Turns a file name into bytes or a stream, trying the folders on disk first and the zip package
 * second. OnSingletonInit fills the folder list, the package path and the zip reader, and the
 * const methods then work from these without changing them. FileExists and ReadSync share the same
 * two lookups, whereas OpenReadStream takes a full path and tells from its text which of the two
 * places it means.
 */
#include "pellam/kernel/files/FileMgr.h"

#include <fstream>
#include <sstream>

#include "base/File.h"
#include "base/Text.h"
#include "engine/assets/Package.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/files/FilePath.h"

namespace Pellam {
namespace {

// The error code keeps a missing or unreachable path from throwing; it simply counts as no file.
bool IsFile(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The name below the package's assets, if the path leads into a package.
std::optional<std::string_view> NameInPackage(std::string_view path) {
    // For "/data/game.apk/!/assets/config/a.txt" the part before the mark is "/data/game.apk/".
    // Without its last slash it ends in ".apk", so the result is "config/a.txt".
    constexpr std::string_view kMark = "!/assets/";
    const size_t mark = path.find(kMark);
    if (mark == path.npos) return std::nullopt;
    std::string_view package = path.substr(0, mark);
    if (package.ends_with('/')) package.remove_suffix(1);
    if (!package.ends_with(".apk") && !package.ends_with(".obb")) return std::nullopt;
    return path.substr(mark + kMark.size());
}

}  // namespace

void FileMgr::OnSingletonInit() {
    m_SearchDirList.push_back(FilePath::persistentDataPath4Res());
    InitStreamingAssetPath();
    m_PackagePath = Engine::Package::GetFile().string();
    // Without a package the object still works for files on disk, so the methods that use the
    // reader test it for null first.
    m_ZipFile = Base::ZipReader::Open(m_PackagePath);
    if (!m_ZipFile) Log::e("FileMgr OnSingletonInit==》Can't open {0}", m_PackagePath);
}

// The result is dropped on purpose: the first call fixes the path for the run, on the calling
// thread.
void FileMgr::InitStreamingAssetPath() { FilePath::streamingAssetsPath(); }

bool FileMgr::FileExists(std::string_view name) const { return FindFilePathInExteral(name) || FindEntry(name); }

std::optional<std::string> FileMgr::ReadSync(std::string_view name) const {
    if (const std::optional<std::string> path = FindFilePathInExteral(name)) {
        // A file that is found but can't be read doesn't end the search; the package's copy is
        // tried next.
        if (std::optional<std::string> bytes = Base::ReadFile(*path)) return bytes;
        Log::e("Can't read {0}", *path);
    }
    return ReadEntry(name, name);
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(std::string_view path) const {
    if (const std::optional<std::string_view> name = NameInPackage(path)) {
        std::optional<std::string> bytes = ReadEntry(*name, path);
        // The stream owns the whole entry in memory, so it no longer needs the zip reader.
        return bytes ? std::make_unique<std::istringstream>(std::move(*bytes)) : nullptr;
    }
    if (!IsFile(path)) return nullptr;
    auto file = std::make_unique<std::ifstream>(std::string(path), std::ios::binary);
    return *file ? std::move(file) : nullptr;
}

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>& result) const {
    if (!m_ZipFile) return;
    for (const std::string& entry : m_ZipFile->GetNames()) {
        // This compares the end of the entry with case intact, so "const.txt" also finds
        // "myconst.txt". Names ending in "/" are folders.
        if (entry.ends_with(fileName) && !entry.ends_with('/')) result.push_back(m_PackagePath + "/!/" + entry);
    }
}

std::optional<std::string> FileMgr::FindFilePathInExteral(std::string_view name) const {
    for (const std::string& folder : m_SearchDirList) {
        if (std::string path = folder + std::string(name); IsFile(path)) return path;
    }
    return std::nullopt;
}

const std::string* FileMgr::FindEntry(std::string_view name) const {
    if (!m_ZipFile) return nullptr;
    const std::string wanted = std::string(Engine::Package::kAssetsFolder).append(name);
    for (const std::string& entry : m_ZipFile->GetNames()) {
        // The entry's own spelling is returned, since ReadEntry must ask the reader for that name
        // and not for the caller's. The first match wins.
        if (Base::EqualsIgnoreCase(entry, wanted)) return &entry;
    }
    return nullptr;
}

std::optional<std::string> FileMgr::ReadEntry(std::string_view name, std::string_view shownAs) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    const std::string* entry = FindEntry(name);
    std::optional<std::string> bytes = entry ? m_ZipFile->Read(*entry) : std::nullopt;
    if (!bytes) Log::e(entry ? "Damaged file {0}" : "Can't Find File {0}", shownAs);
    return bytes;
}

}  // namespace Pellam
