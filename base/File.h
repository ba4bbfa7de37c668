#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// The whole file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The whole of a file that the program wrote itself, such as a save: a regular file, through any links, of at most
// `maxBytes`. Anything else is not read at all, so that a FIFO doesn't keep the caller waiting and a device doesn't
// fill the memory. Nothing when the file is missing, of another kind, longer or can't be read; `error`, when given,
// then says why.
std::optional<std::string> ReadStoredFile(const std::filesystem::path& path, std::size_t maxBytes,
                                          std::string* error = nullptr);

// Writes a temporary file beside `path`, syncs it and renames it, making the folders it needs. Whatever fails,
// and whenever the process dies, `path` holds either its old bytes or the new ones. On failure the answer is
// false and `error`, when given, says why.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                   std::string* error = nullptr);

// Adds `bytes` at the end of the file, making it when missing, for a journal whose every record must be whole. When
// the addition fails, a full disk included, the part of it that got in is taken out again, and the answer is false
// with `error`, when given, saying why.
[[nodiscard]] bool AppendWhole(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Renames a file that can't be used to its name followed by ".unreadable" and a number that overwrites no
// earlier one. Gives the new path, or nothing on failure.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// Whether a name from outside, appended to a folder, stays inside it: it is relative and has no ".." step.
bool StaysInsideFolder(std::string_view relativePath);

// For tests: the hook is asked before each step of a safe write, and makes the step fail by answering false.
enum class WriteStep { Open, Write, Sync, Close, Rename };
void SetWriteStepHook(std::function<bool(WriteStep)> hook);

}  // namespace Base
