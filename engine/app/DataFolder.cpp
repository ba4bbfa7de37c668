/*
 * Picks the save folder and claims it for one process. The constructor tidies the path, makes the
 * folder, locks a descriptor opened on it and tries out making a file. The descriptor then stays
 * open, because closing it gives up the lock.
 */
#include "engine/app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "base/Format.h"

namespace Engine {
namespace {

// Permission bits don't tell the whole story, least of all for root, so this really makes a file.
bool CanMakeFileIn(const std::filesystem::path& folder) {
    std::string name = (folder / ".probe-XXXXXX").string();
    const int probe = mkstemp(name.data());
    if (probe < 0) return false;
    unlink(name.c_str());
    close(probe);
    return true;
}

}  // namespace

std::filesystem::path DataFolder::GetDefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over, and HOME decides.
    if (data && data[0] == '/') return std::filesystem::path(data) / "torvane";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder to save in; name a folder with --data");
    return std::filesystem::path(home) / ".local/share/torvane";
}

DataFolder::DataFolder(const std::filesystem::path& path) : m_Path(std::filesystem::absolute(path).lexically_normal()) {
    // A trailing slash leaves an empty last part, so "/a/b/" becomes "/a/b" here.
    if (!m_Path.has_filename()) m_Path = m_Path.parent_path();

    std::error_code failure;
    std::filesystem::create_directories(m_Path, failure);
    if (!failure) {
        m_Descriptor = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_Descriptor >= 0 && flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0 && CanMakeFileIn(m_Path)) return;
        // Taken before close, which may change errno.
        failure = {errno, std::generic_category()};
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    // This is what flock gives, under LOCK_NB, when another holder has the lock.
    if (failure == std::errc::operation_would_block) {
        throw std::runtime_error("The game is already running on the data folder " + m_Path.string());
    }
    throw std::runtime_error(
        Base::Format("The data folder {0} can't be written: {1}", m_Path.string(), failure.message()));
}

void DataFolder::Unlock() {
    // The member becomes -1, so a second call, such as the destructor's, does nothing.
    if (m_Descriptor >= 0) close(std::exchange(m_Descriptor, -1));
}

}  // namespace Engine
