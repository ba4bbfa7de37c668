/*
 * Keeps one zip package mounted for the process and answers lookups, reads and path questions from
 * it. Mount opens the zip, checks its names, reads its entries and hands the bundles to
 * AssetLibrary before it fills the static record that the other functions consult. The content
 * check runs after that, because it reads through those same functions. While no zip is mounted,
 * lookups and reads find nothing, lists are empty and dropping pages does nothing.
 */
#include "engine/assets/Package.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/Console.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Zip.h"
#include "engine/assets/AssetLibrary.h"

namespace Engine::Package {
namespace {

// Parts the zip's own path from the entry's name: in /data/game.obb!/assets/config/Level.txt the
// entry is assets/config/Level.txt.
constexpr std::string_view kInside = "!/";

struct Mounted {
    std::filesystem::path file;
    std::unique_ptr<Base::ZipReader> zip;
    // Belongs to one mount: assigning a new Mounted resets it, so the next package can log its own
    // change.
    bool isChangeLogged = false;
};

Mounted& Current() {
    static Mounted mounted;
    return mounted;
}

// A reason names entries, which may hold anything, and is still shown on one line.
std::string OnOneLine(std::string text) {
    // The parameter is an unsigned char because std::iscntrl is undefined for the negative values
    // that a plain char may hold.
    std::ranges::replace_if(
        text, [](unsigned char letter) { return std::iscntrl(letter) != 0; }, '?');
    return text;
}

// Nothing is unpacked, but names become paths (a bundle's downloaded copy, the catalogue's lookups), and the zip
// library would quietly keep only the first of two entries with one name.
std::optional<std::string> FindNameFault(const std::vector<std::string>& names) {
    // The views point into `names`, which must stay unchanged during the loop.
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (name.find('\\') != std::string::npos || !Base::StaysInsideFolder(name))
            return Base::Format("the entry {0} has an unsafe name", name);
        if (!seen.insert(name).second) return Base::Format("it has two entries named {0}", name);
    }
    return std::nullopt;
}

// Gives the bundles, or nothing when an entry is damaged.
std::optional<AssetLibrary::Bundles> ReadEveryEntry(const Base::ZipReader& zip) {
    // Bundles are read where they lie in the mapped file, so that only what has been decoded takes memory.
    AssetLibrary::Bundles bundles;
    for (const std::string& entry : zip.GetNames()) {
        // Either mark is enough: what lies in builtin/ counts as a bundle whatever its suffix.
        const bool isBundle = entry.ends_with(kBundleSuffix) || entry.starts_with(kBuiltInFolder);
        // A bundle's own checksum covers it.
        const auto crc = isBundle ? Base::ZipReader::Check::None : Base::ZipReader::Check::Crc;
        if (const std::optional<std::string_view> view = zip.View(entry, crc)) {
            // The mapping goes along as the holder, since the bundle goes on reading from the
            // viewed bytes. A failed Decode leaves a null in the map, which is thrown away with
            // the return.
            if (isBundle && !(bundles[entry] = BundleFile::Decode(*view, zip.GetMapping()))) return std::nullopt;
            continue;
        }
        // An entry that View doesn't give gets a second chance here, and is damaged only if Read
        // fails too. For entries other than bundles the bytes are dropped, as reading them was the
        // check.
        std::optional<std::string> bytes = zip.Read(entry);
        if (!bytes) return std::nullopt;
        if (isBundle && !(bundles[entry] = BundleFile::Decode(*std::move(bytes)))) return std::nullopt;
    }
    return bundles;
}

}  // namespace

// Every entry is read once here, so that damage stops the start rather than a battle.
void Mount(const std::filesystem::path& file, const ContentCheck& check) {
    // With an error code, exists() answers false instead of throwing, so a path that can't be
    // examined is also reported as missing.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        throw std::runtime_error("The package " + file.string() + " is missing");
    const std::runtime_error damaged("The package " + file.string() + " is damaged");
    const auto damagedBy = [&file](const std::string& fault) {
        return std::runtime_error("The package " + file.string() + " is damaged: " + OnOneLine(fault));
    };
    std::unique_ptr<Base::ZipReader> zip = Base::ZipReader::Open(file);
    if (!zip) throw damaged;
    if (const std::optional<std::string> fault = FindNameFault(zip->GetNames())) throw damagedBy(*fault);

    std::optional<AssetLibrary::Bundles> bundles = ReadEveryEntry(*zip);
    // A sound zip without a single bundle is refused as well.
    if (!bundles || bundles->empty()) throw damaged;
    // The library and the record must both be filled before `check` runs: until then Contains,
    // Read and the like don't look into this package.
    AssetLibrary::Get().SetPacked(*std::move(bundles));
    Current() = {file, std::move(zip)};
    std::optional<std::string> fault;
    try {
        if (check) fault = check();
    } catch (...) {
        // A check that throws must not leave its package mounted; the caller still gets the
        // original exception.
        Unmount();
        throw;
    }
    if (fault) {
        Unmount();
        throw damagedBy(*fault);
    }
    ForgetReadPages();
}

// The library is cleared first, while the zip that its bundles came from is still open. The empty
// record then makes GetFile give an empty path.
void Unmount() {
    AssetLibrary::Get().Clear();
    Current() = {};
}

void ForgetReadPages() {
    if (!Current().zip) return;
    // Called for the error that it logs; the pages are dropped whatever it answers.
    IsUnchanged();
    Current().zip->ForgetReadPages();
}

void ForgetReadPages(std::string_view bytes) {
    if (Current().zip) Current().zip->ForgetReadPages(bytes);
}

void ForgetReadPages(std::span<const std::string_view> parts) {
    if (Current().zip) Current().zip->ForgetReadPages(parts);
}

bool IsUnchanged() {
    Mounted& mounted = Current();
    if (!mounted.zip || mounted.zip->IsUnchanged()) return true;
    // The exchange gives the old value and sets the flag: the first call that finds a change gets
    // false and logs, later ones get true and stay silent.
    if (!std::exchange(mounted.isChangeLogged, true)) {
        Base::Console::Error(Base::Format(
            "The package {0} was changed while the game ran, so nothing more is read from it", mounted.file.string()));
    }
    return false;
}

bool Holds(std::string_view bytes) { return Current().zip && Current().zip->Holds(bytes); }

std::filesystem::path GetFile() { return Current().file; }

std::string GetAssetsPath() { return Current().file.string().append(kInside).append(kAssetsFolder); }

bool Contains(std::string_view entry) { return Current().zip && Current().zip->Contains(entry); }

std::optional<std::string> Read(std::string_view entry) {
    return Current().zip ? Current().zip->Read(entry) : std::nullopt;
}

// Gives whole names, prefix included. An empty prefix matches every entry.
std::vector<std::string> List(std::string_view entryPrefix) {
    if (!Current().zip) return {};
    std::vector<std::string> names = Current().zip->GetNames();
    std::erase_if(names, [entryPrefix](const std::string& name) { return !name.starts_with(entryPrefix); });
    return names;
}

// Compares text only, so another spelling of the package's path doesn't match, and the entry need
// not exist. The result points into `path` and must not outlive it.
std::optional<std::string_view> GetEntryName(std::string_view path) {
    const std::string prefix = Current().file.string().append(kInside);
    return path.starts_with(prefix) ? std::optional(path.substr(prefix.size())) : std::nullopt;
}

bool PathExists(std::string_view path) {
    if (const auto entry = GetEntryName(path)) return Contains(*entry);
    std::error_code ignored;
    // A folder on disk doesn't count as existing, nor does a path whose lookup fails.
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadPath(std::string_view path) {
    const auto entry = GetEntryName(path);
    // A path inside the package is not tried on disk when its entry can't be read.
    return entry ? Read(*entry) : Base::ReadFile(path);
}

}  // namespace Engine::Package
