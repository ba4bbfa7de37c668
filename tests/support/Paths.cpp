/*
 * Locates the folders that tests use; the temporary one is made at the first call and kept by a
 * static until the process exits.
 */
#include "tests/support/Paths.h"

#include "base/TemporaryFolder.h"

namespace Testing {

std::filesystem::path TempFolder() {
    static const Base::TemporaryFolder folder;
    return folder.GetPath();
}

std::filesystem::path DataFolder() { return TempFolder() / "torvane"; }

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path SourceFolder() { return TORVANE_SOURCE_DIR; }

}  // namespace Testing
