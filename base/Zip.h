#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

// An open zip archive. Any thread may use it; reads take turns.
class ZipReader {
public:
    // Null when the file is missing or isn't a sound archive.
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& path);
    ~ZipReader();

    // In the archive's order. Folders end in "/".
    const std::vector<std::string>& GetNames() const;
    bool Contains(std::string_view name) const;
    // Nothing when the entry is missing or fails its checksum.
    std::optional<std::string> Read(std::string_view name) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> m_Archive;
};

// Replaces `path` with an archive of these entries, stored uncompressed. The same entries give the same bytes.
[[nodiscard]] bool WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries);

}  // namespace Base
