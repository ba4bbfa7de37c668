#pragma once

#include <filesystem>

namespace Base {

// A new, empty folder that is removed, with all it holds, when this object ends.
class TemporaryFolder {
public:
    // Throws std::system_error.
    TemporaryFolder();
    // Takes over one that an earlier process made.
    explicit TemporaryFolder(std::filesystem::path path) : m_Path(std::move(path)) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Base
