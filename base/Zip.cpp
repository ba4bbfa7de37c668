#include "base/Zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace Base {
namespace {

using ZipPointer = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// 1 January 2020, in the format's own encoding.
constexpr zip_uint16_t kFixedDate = (40 << 9) | (1 << 5) | 1;

}  // namespace

struct ZipReader::Archive {
    ZipPointer zip{nullptr, &zip_discard};
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> indices;
    std::uintmax_t fileSize = 0;
    std::mutex mutex;
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : m_Archive(std::move(archive)) {}
ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& path) {
    auto archive = std::make_unique<Archive>();
    archive->zip.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    if (!archive->zip) return nullptr;
    std::error_code error;
    archive->fileSize = std::filesystem::file_size(path, error);
    if (error) return nullptr;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive->zip.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive->zip.get(), index, 0);
        if (!name) return nullptr;
        archive->indices.emplace(archive->names.emplace_back(name), index);
    }
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive)));
}

const std::vector<std::string>& ZipReader::GetNames() const { return m_Archive->names; }

bool ZipReader::Contains(std::string_view name) const { return m_Archive->indices.contains(name); }

std::optional<std::string> ZipReader::Read(std::string_view name) const {
    const auto found = m_Archive->indices.find(name);
    if (found == m_Archive->indices.end()) return std::nullopt;

    const std::scoped_lock lock(m_Archive->mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_Archive->zip.get(), found->second, 0), &zip_fclose);
    if (!file) return std::nullopt;
    // The recorded size is only a hint, and the checksum is only compared by a read that meets the end.
    std::string bytes;
    if (zip_stat_t entry; zip_stat_index(m_Archive->zip.get(), found->second, 0, &entry) == 0)
        bytes.reserve(std::min<std::uintmax_t>(entry.size, m_Archive->fileSize));
    std::array<char, 1 << 16> block;
    while (true) {
        const zip_int64_t count = zip_fread(file.get(), block.data(), block.size());
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

bool WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
    ZipPointer zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
    if (!zip) return false;
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        if (zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0) != 0 ||
            zip_file_set_dostime(zip.get(), index, 0, kFixedDate, 0) != 0) {
            return false;
        }
    }
    if (zip_close(zip.get()) != 0) return false;
    zip.release();  // Closing freed it.
    return true;
}

}  // namespace Base
