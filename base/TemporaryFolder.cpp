/*
 * Creates a folder with mkdtemp and deletes the whole tree on destruction, ignoring errors.
 */
#include "base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Base {

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "torvane-XXXXXX").string();
    // mkdtemp writes the final name over the X's in this buffer.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Can't make a temporary folder");
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Base
