#pragma once

#include <filesystem>

namespace Engine {

// The persistent folder, held against other copies of the game. The lock is on the folder itself and ends with
// the process, so a killed game leaves nothing behind.
class DataFolder {
public:
    // $XDG_DATA_HOME/torvane, or ~/.local/share/torvane.
    static std::filesystem::path GetDefaultPath();

    // Makes the folder if need be. Throws std::runtime_error when it can't be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() { Unlock(); }

    void Unlock();

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    int m_Descriptor = -1;
};

}  // namespace Engine
