#include "base/Zip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Base {
namespace {

using ZipPointer = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// 1 January 2020, in the format's own encoding.
constexpr zip_uint16_t kFixedDate = (40 << 9) | (1 << 5) | 1;

// The mappings that the handler of SIGBUS knows, each a slot that it reads without a lock. A slot's address is set
// last when it is filled, and cleared first when it is emptied.
struct GuardedRange {
    std::atomic<std::uintptr_t> start = 0;
    std::atomic<std::size_t> size = 0;
    std::atomic<std::atomic<bool>*> changed = nullptr;
};
constexpr std::size_t kMostGuarded = 16;
std::array<GuardedRange, kMostGuarded> g_Guarded;
std::mutex g_Guarding;
struct sigaction g_Previous {};

// Puts zero pages over the whole range, where they stay until it is unmapped. They read as an empty file, and cost
// no memory. A plain system call, which a signal handler may make.
bool Blank(std::uintptr_t start, std::size_t size) {
    return mmap(reinterpret_cast<void*>(start), size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
           MAP_FAILED;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (GuardedRange& range : g_Guarded) {
        const std::uintptr_t start = range.start.load();
        if (start == 0 || address < start || address - start >= range.size.load()) continue;
        range.changed.load()->store(true);
        if (Blank(start, range.size.load())) return;  // The read is made again, and finds a zero.
        break;
    }
    // Any other is the fault it always was.
    if ((g_Previous.sa_flags & SA_SIGINFO) != 0 && g_Previous.sa_sigaction) {
        g_Previous.sa_sigaction(signal, info, context);
    } else if (g_Previous.sa_handler != SIG_DFL && g_Previous.sa_handler != SIG_IGN) {
        g_Previous.sa_handler(signal);
    } else {
        std::signal(SIGBUS, SIG_DFL);  // And the read, made again, ends the process.
    }
}

// The whole file, mapped for reading. Empty when it can't be.
//
// Pages of a mapped file that are read after another program has cut the file short end the reader with SIGBUS, and
// those of a file written over in place show the new bytes. Both befall a package that is being updated, or copied
// onto a full disk, while the game runs, which drops the pages that it has read every frame and reads them again.
// Copying the file into memory, or reading each part of it with pread, would rid us of the signal, but the first
// costs the memory that the mapping saves and the second a copy of every asset's bytes, for a fault that a mapping
// can tell itself: the mapping keeps its file open, and once the file's size or time of change is not what it was, or
// a read faults past its end, zero pages are put over the whole mapping, and it reports the change. A handler of
// SIGBUS does that for addresses in such a mapping only, and hands on every other SIGBUS as before.
class Mapping {
public:
    explicit Mapping(const std::filesystem::path& path) : m_File(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_File < 0 || fstat(m_File, &m_Opened) != 0 || m_Opened.st_size <= 0) return;
        const auto size = static_cast<std::size_t>(m_Opened.st_size);
        void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, m_File, 0);
        if (start == MAP_FAILED) return;
        m_Bytes = {static_cast<const char*>(start), size};
        Guard();
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        if (!m_Bytes.empty()) {
            Unguard();
            munmap(const_cast<char*>(m_Bytes.data()), m_Bytes.size());
        }
        if (m_File >= 0) close(m_File);
    }

    std::string_view Get() const { return m_Bytes; }

    bool IsUnchanged() const {
        if (m_Changed) return false;
        struct stat now {};
        if (m_Bytes.empty() || fstat(m_File, &now) != 0) return true;
        if (now.st_size == m_Opened.st_size && now.st_mtim.tv_sec == m_Opened.st_mtim.tv_sec &&
            now.st_mtim.tv_nsec == m_Opened.st_mtim.tv_nsec) {
            return true;
        }
        Blank(reinterpret_cast<std::uintptr_t>(m_Bytes.data()), m_Bytes.size());
        m_Changed = true;
        return false;
    }

    bool Holds(std::string_view part) const { return FindBlocks(part).has_value(); }

    void Forget() const {
        const std::string_view whole[] = {m_Bytes};
        Forget(whole);
    }

    // One call for each run of neighbouring blocks: each call makes the processors that run our other threads drop
    // their cached translations of the mapping, which costs more than the pages themselves.
    void Forget(std::span<const std::string_view> parts) const {
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> blocks;
        blocks.reserve(parts.size());
        for (const std::string_view part : parts) {
            if (const auto block = FindBlocks(part)) blocks.push_back(*block);
        }
        std::ranges::sort(blocks);
        for (std::size_t i = 0; i < blocks.size();) {
            auto [first, end] = blocks[i];
            for (++i; i < blocks.size() && blocks[i].first <= end; ++i) end = std::max(end, blocks[i].second);
            madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
        }
    }

private:
    static constexpr std::uintptr_t kMappedAround = 64 * 1024;

    // The pages to drop for these bytes, from the first to past the last; nothing when they aren't in the file.
    std::optional<std::pair<std::uintptr_t, std::uintptr_t>> FindBlocks(std::string_view part) const {
        const auto start = reinterpret_cast<std::uintptr_t>(m_Bytes.data());
        const auto from = reinterpret_cast<std::uintptr_t>(part.data());
        if (part.empty() || from < start || from - start > m_Bytes.size() ||
            part.size() > m_Bytes.size() - (from - start)) {
            return std::nullopt;
        }
        // A read maps in the neighbouring pages too, as far as the aligned block around it (64 KB unless the system
        // is set otherwise), so the whole blocks go, within the mapping, which starts on a page and covers its last
        // one whole.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const std::uintptr_t mappedEnd = (start + m_Bytes.size() + page - 1) & ~(page - 1);
        const std::uintptr_t first = std::max(from & ~(kMappedAround - 1), start);
        const std::uintptr_t end = std::min((from + part.size() + kMappedAround - 1) & ~(kMappedAround - 1), mappedEnd);
        return std::pair(first, end);
    }

    void Guard() {
        const std::scoped_lock lock(g_Guarding);
        static const bool installed = [] {
            struct sigaction action {};
            action.sa_sigaction = OnBusError;
            action.sa_flags = SA_SIGINFO;
            sigemptyset(&action.sa_mask);
            return sigaction(SIGBUS, &action, &g_Previous) == 0;
        }();
        if (!installed) return;
        for (GuardedRange& range : g_Guarded) {
            if (range.start != 0) continue;
            range.size = m_Bytes.size();
            range.changed = &m_Changed;
            range.start = reinterpret_cast<std::uintptr_t>(m_Bytes.data());
            return;
        }
    }

    void Unguard() {
        const std::scoped_lock lock(g_Guarding);
        for (GuardedRange& range : g_Guarded) {
            if (range.changed == &m_Changed) range.start = 0;
        }
    }

    int m_File;
    struct stat m_Opened {};
    std::string_view m_Bytes;
    mutable std::atomic<bool> m_Changed = false;
};

std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where the entry's bytes lie, found from its local header. Nothing unless it is stored whole and fits the file.
std::optional<std::string_view> FindStored(std::string_view file, const zip_stat_t& entry, std::uint32_t headerAt) {
    constexpr std::uint32_t kLocalSignature = 0x04034b50;
    constexpr std::size_t kLocalHeaderSize = 30;
    if (entry.comp_method != ZIP_CM_STORE || entry.size != entry.comp_size) return std::nullopt;
    if (headerAt > file.size() || file.size() - headerAt < kLocalHeaderSize ||
        ReadLittle(file, headerAt, 4) != kLocalSignature) {
        return std::nullopt;
    }
    const std::size_t start = std::size_t{headerAt} + kLocalHeaderSize + ReadLittle(file, headerAt + 26, 2) +
                              ReadLittle(file, headerAt + 28, 2);
    if (start > file.size() || file.size() - start < entry.size) return std::nullopt;
    return file.substr(start, entry.size);
}

// Empty unless the central directory is the plain kind, with one record for each of the entries that libzip found.
std::vector<std::uint32_t> FindLocalHeaders(std::string_view file, std::size_t count) {
    constexpr std::uint32_t kEndSignature = 0x06054b50;
    constexpr std::uint32_t kCentralSignature = 0x02014b50;
    constexpr std::size_t kEndSize = 22;
    constexpr std::size_t kCentralSize = 46;
    if (file.size() < kEndSize) return {};
    // The end record may only be followed by a comment of up to 64 KB.
    std::size_t end = file.size() - kEndSize;
    const std::size_t lowest = end > 0xFFFF ? end - 0xFFFF : 0;
    while (ReadLittle(file, end, 4) != kEndSignature) {
        if (end-- == lowest) return {};
    }
    if (ReadLittle(file, end + 10, 2) != count) return {};
    std::vector<std::uint32_t> offsets;
    for (std::size_t at = ReadLittle(file, end + 16, 4); offsets.size() < count;) {
        if (at > end || end - at < kCentralSize || ReadLittle(file, at, 4) != kCentralSignature) return {};
        offsets.push_back(ReadLittle(file, at + 42, 4));
        at += kCentralSize + ReadLittle(file, at + 28, 2) + ReadLittle(file, at + 30, 2) + ReadLittle(file, at + 32, 2);
    }
    return offsets;
}

}  // namespace

struct ZipReader::Archive {
    ZipPointer zip{nullptr, &zip_discard};
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> indices;
    std::uintmax_t fileSize = 0;
    std::mutex mutex;
    std::shared_ptr<const Mapping> mapping;
    // Of each entry's local header, by index. Read from the central directory, which libzip keeps to itself.
    std::vector<std::uint32_t> headerOffsets;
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
    archive->mapping = std::make_shared<const Mapping>(path);
    archive->headerOffsets = FindLocalHeaders(archive->mapping->Get(), count);
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive)));
}

std::optional<std::string_view> ZipReader::View(std::string_view name, Check check) const {
    if (!IsUnchanged()) return std::nullopt;
    const auto found = m_Archive->indices.find(name);
    if (found == m_Archive->indices.end() || found->second >= m_Archive->headerOffsets.size()) return std::nullopt;
    zip_stat_t entry;
    const bool known = [&] {
        const std::scoped_lock lock(m_Archive->mutex);
        return zip_stat_index(m_Archive->zip.get(), found->second, 0, &entry) == 0;
    }();
    if (!known || (~entry.valid & (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC)))
        return std::nullopt;
    const auto bytes = FindStored(m_Archive->mapping->Get(), entry, m_Archive->headerOffsets[found->second]);
    if (!bytes || check == Check::None) return bytes;
    uLong crc = crc32_z(0, nullptr, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes->data()), bytes->size());
    return crc == entry.crc ? bytes : std::nullopt;
}

std::shared_ptr<const void> ZipReader::GetMapping() const { return m_Archive->mapping; }

void ZipReader::ForgetReadPages() const { m_Archive->mapping->Forget(); }

bool ZipReader::IsUnchanged() const { return m_Archive->mapping->IsUnchanged(); }

bool ZipReader::Holds(std::string_view bytes) const { return m_Archive->mapping->Holds(bytes); }

void ZipReader::ForgetReadPages(std::span<const std::string_view> parts) const { m_Archive->mapping->Forget(parts); }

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
        if (count == 0) return IsUnchanged() ? std::optional(std::move(bytes)) : std::nullopt;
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
