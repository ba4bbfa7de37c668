#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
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
    // The bytes of an entry stored uncompressed, seen where they lie in the file, which stays mapped for as long as
    // the reader or a copy of GetMapping() lives. Nothing when the entry is missing, compressed or, unless the
    // checksum is skipped for bytes that carry one of their own, damaged: Read then tells the last two apart.
    enum class Check { Crc, None };
    std::optional<std::string_view> View(std::string_view name, Check check = Check::Crc) const;
    std::shared_ptr<const void> GetMapping() const;
    // Lets the system drop the mapped pages that have been read so far; they come back from the file when next read.
    void ForgetReadPages() const;
    // The same for the pages that hold these bytes, when they are views into this file; other bytes are left alone.
    // The pages are whole, so bytes of a neighbouring entry may go too, to be read again like any others.
    void ForgetReadPages(std::span<const std::string_view> parts) const;
    void ForgetReadPages(std::string_view bytes) const { ForgetReadPages(std::span(&bytes, 1)); }
    // Whether the file still holds what it held when it was opened: a program that cuts it short or writes over it in
    // place, as an update or a full disk may, changes that. Once it doesn't, and from then on, every view into it
    // reads as zeros, where a read past the new end would otherwise end the process with SIGBUS; and Read fails.
    bool IsUnchanged() const;
    // Whether the bytes are a view into the file.
    bool Holds(std::string_view bytes) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> m_Archive;
};

// Replaces `path` with an archive of these entries, stored uncompressed. The same entries give the same bytes.
[[nodiscard]] bool WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries);

}  // namespace Base
