#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The application's package, a zip that the application mounts before anything runs. Any thread may read it.
//
//   assets/config/<name>.txt   the tables
//   assets/Assets/<folder>/    for each top-level folder of content/, <folder>.bundle and its catalogue
//   builtin/<bundle>           the built-in resources and the scenes, which are in no catalogue
//
// The bundles are read where they lie in the mapped file, whose pages are dropped every frame and read again when
// needed, so that the package costs only the memory of what has been decoded. A file that another program cuts short
// or writes over in place while the game runs (an update half copied, a full disk) would then answer a read past its
// new end with SIGBUS, and give other bytes elsewhere. The mapping notices both (Base::ZipReader::IsUnchanged): it
// compares the file's size and time of change between two assets and once a frame, catches the fault past the end,
// and from then on reads as zeros. What is still to be decoded then fails as that asset's error; what was decoded
// stays good, and what the game must keep for the whole run, such as the save's cipher, is read at the start.
namespace Engine::Package {

inline constexpr std::string_view kFileName = "torvane.obb";
inline constexpr std::string_view kAssetsFolder = "assets/";
inline constexpr std::string_view kBundleFolder = "assets/Assets/";
inline constexpr std::string_view kBundleSuffix = ".bundle";
inline constexpr std::string_view kBuiltInFolder = "builtin/";

// What the layers above need of the package beyond sound entries, which the engine can't know. It reads through the
// functions below, logs nothing, and answers why the package won't do, as words that complete "The package is
// damaged: ", or nothing.
using ContentCheck = std::function<std::optional<std::string>()>;

// Throws std::runtime_error, with a line fit for the player, when the package is missing or damaged: an entry that
// fails its checksum, a name that is absolute, has a ".." step or a backslash, or is there twice, or whatever `check`
// finds. Nothing is mounted then.
void Mount(const std::filesystem::path& file, const ContentCheck& check = {});
void Unmount();
// Lets the system take back the pages of the package that have been read; they are read again when next needed.
// Once a frame, since the decoded assets hold what they need themselves.
void ForgetReadPages();
// The same for the pages of these bytes, when they lie in the package, as soon as their reader is done with them. A
// frame that opens a scene reads megabytes of it, which would otherwise all be held until the frame ends.
void ForgetReadPages(std::string_view bytes);
void ForgetReadPages(std::span<const std::string_view> parts);

// Whether the package's file still holds what it held when it was mounted (see Base::ZipReader::IsUnchanged). The
// first time that it doesn't, this logs it as an error. From then on nothing more is read from it: the assets that
// are still to be decoded from it fail as damaged, and the pages of those that read their bytes again read zeros.
// Main thread only; ForgetReadPages() asks it once a frame.
bool IsUnchanged();
// Whether the bytes lie in the package's file.
bool Holds(std::string_view bytes);

std::filesystem::path GetFile();
// The package's file followed by "!/assets/". Such paths work wherever the engine takes a path to read.
std::string GetAssetsPath();

// By entry name: "assets/config/Level.txt".
bool Contains(std::string_view entry);
std::optional<std::string> Read(std::string_view entry);
std::vector<std::string> List(std::string_view entryPrefix);

// The entry that a path inside the package names; nothing for any other path.
std::optional<std::string_view> GetEntryName(std::string_view path);
// By a path that is either a plain file's or one inside the package.
bool PathExists(std::string_view path);
std::optional<std::string> ReadPath(std::string_view path);

}  // namespace Engine::Package
