#pragma once

#include <filesystem>

namespace Testing {

// An empty folder of this test's own, removed when it ends.
std::filesystem::path TempFolder();
// The application's data folder, inside TempFolder().
std::filesystem::path DataFolder();
// Where the programs and the package are.
std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();

}  // namespace Testing
