#include "base/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

// Never destroyed: the file writer's thread may still write as the program's statics go.
std::function<bool(WriteStep)>& StepHook() {
    static auto* const hook = new std::function<bool(WriteStep)>;
    return *hook;
}

bool Allowed(WriteStep step) {
    if (!StepHook() || StepHook()(step)) return true;
    errno = EIO;
    return false;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        const int pending = errno;
        if (m_Descriptor >= 0) Close();
        errno = pending;
    }

    int Get() const { return m_Descriptor; }
    bool Close() { return close(std::exchange(m_Descriptor, -1)) == 0; }

private:
    int m_Descriptor;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    if (!Allowed(WriteStep::Open)) return false;
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    return file.Get() >= 0 && Allowed(WriteStep::Write) && WriteAll(file.Get(), bytes) && Allowed(WriteStep::Sync) &&
           fsync(file.Get()) == 0 && Allowed(WriteStep::Close) && file.Close();
}

// Makes a rename last through a power cut. Some file systems can't sync a folder, which isn't a failure.
bool SyncFolder(const std::filesystem::path& folder) {
    const Descriptor file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return file.Get() >= 0 && (fsync(file.Get()) == 0 || errno == EINVAL);
}

// Up to the end, or nothing once there are more than `maxBytes`.
std::optional<std::string> ReadRest(int descriptor, std::size_t maxBytes) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (true) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (bytes.size() > maxBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
}

std::optional<std::string> Refuse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    return ReadRest(file.Get(), std::string().max_size());
}

std::optional<std::string> ReadStoredFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* error) {
    const std::string longer = Format("it is longer than {0} bytes", maxBytes);
    const auto failed = [&] { return Refuse(error, errno == EFBIG ? longer : std::generic_category().message(errno)); };
    const auto check = [&](const struct stat& status) -> std::optional<std::string> {
        if (!S_ISREG(status.st_mode)) return "it is not a regular file";
        if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return longer;
        return std::nullopt;
    };
    // Opening a FIFO waits for a writer, and opening a device may do something, so the kind is learnt first. The file
    // may still be swapped before it is opened, so the open file, opened without waiting, is checked again, and the
    // bound holds while it is read, in case it grows.
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return failed();
    if (const auto reason = check(status)) return Refuse(error, *reason);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) return failed();
    if (const auto reason = check(status)) return Refuse(error, *reason);
    std::optional<std::string> bytes = ReadRest(file.Get(), maxBytes);
    return bytes ? bytes : failed();
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // One fixed name, so that a killed process leaves at most one stray file, which the next write takes over.
    const std::filesystem::path temporary = path.string() + ".tmp";

    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) {
        if (WriteAndSync(temporary, bytes) && Allowed(WriteStep::Rename) &&
            rename(temporary.c_str(), path.c_str()) == 0 && SyncFolder(folder)) {
            return true;
        }
        failure = {errno, std::generic_category()};
        unlink(temporary.c_str());
    }
    if (error) *error = failure.message();
    return false;
}

bool AppendWhole(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    struct stat before;
    bool appended = file.Get() >= 0 && fstat(file.Get(), &before) == 0;
    if (appended && !WriteAll(file.Get(), bytes)) {
        const int failure = errno;
        // What got in would be half a record. Should taking it out fail too, the write's failure is the one to tell.
        [[maybe_unused]] const int cut = ftruncate(file.Get(), before.st_size);
        errno = failure;
        appended = false;
    }
    appended = appended && file.Close();
    if (!appended && error) *error = std::generic_category().message(errno);
    return appended;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        const std::filesystem::path kept = path.string() + ".unreadable" + std::to_string(number);
        struct stat status;
        if (lstat(kept.c_str(), &status) == 0) continue;
        if (errno != ENOENT || rename(path.c_str(), kept.c_str()) != 0) return std::nullopt;
        return kept;
    }
}

bool StaysInsideFolder(std::string_view relativePath) {
    const std::string path = Replace(relativePath, "\\", "/");
    if (path.starts_with('/') || path.find('\0') != std::string::npos) return false;
    return !Contains("/" + path + "/", "/../");
}

void SetWriteStepHook(std::function<bool(WriteStep)> hook) { StepHook() = std::move(hook); }

}  // namespace Base
