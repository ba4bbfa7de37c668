#pragma once

#include <string>
#include <string_view>

// The preference store: prefs.json in the data folder, handed to the file writer by the end of any frame that changed
// it. A key that is missing, or holds another type, reads as the fallback. Main thread only.
namespace Engine::Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// Hands the store to the file writer (see Base::FileWriter), if anything changed; false when there is no file to write
// to. A write that fails is logged when its answer comes, and tried again later.
bool Save();

}  // namespace Engine::Prefs
