#pragma once

#include <filesystem>

// The application's side of the preference store.
namespace Engine::Prefs {

// Reads the file, if there is one. A damaged file, or one that isn't a regular file of a size that the game writes, is
// kept under another name and the store starts empty. A number too large to read counts as missing.
void Open(const std::filesystem::path& file);
// Save, but after a failure it waits a while before trying again.
void SaveWhenDue();
// Later changes stay in memory.
void Close();

}  // namespace Engine::Prefs
