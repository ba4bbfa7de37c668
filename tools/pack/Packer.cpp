/*
 * Reads the content folder into sources, lets the steps turn them into assets and plain entries,
 * and writes the result as one zip. Run drives the stages, and the steps call back through the
 * Build interface to fetch sources and add results. m_Mistakes is what holds the stages together:
 * a mistake from any place, even the constructor, keeps the package from being written. Assets
 * gather in m_Assets, and MountAssets encodes them into m_Entries, which the zip is made from, so
 * it has to run again after assets are added.
 */
#include "tools/pack/Packer.h"

#include <algorithm>

#include "base/Console.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Package.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Base::Format;
using Engine::AssetLibrary;
using Engine::BundleFile;

// These two bundles lie in a folder of their own, aren't listed in the catalogue, and don't count
// as dependencies.
bool IsBuiltIn(std::string_view bundle) { return bundle == "resources" || bundle == "scenes"; }

std::string EntryOf(const std::string& bundle) {
    if (IsBuiltIn(bundle)) return std::string(Engine::Package::kBuiltInFolder) + bundle;
    return std::string(Engine::Package::kBundleFolder) + PackedBundle::PathOf(bundle);
}

}  // namespace

std::string PackedBundle::PathOf(std::string_view name) {
    return Format("{0}/{0}{1}", name, Engine::Package::kBundleSuffix);
}

Packer::Packer(const fs::path& contentFolder, fs::path cacheFolder) : m_CacheFolder(std::move(cacheFolder)) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(contentFolder)) {
        const std::string fileName = file.path().filename().string();
        if (!file.is_regular_file() || fileName.starts_with('.')) continue;
        const std::string path = file.path().lexically_relative(contentFolder).generic_string();
        std::optional<std::string> bytes = Base::ReadFile(file.path());
        if (!bytes) Report(path + ":1: can't be read");
        // A file that can't be read is still listed, with no bytes. Its mistake is already
        // reported, so the run fails anyway.
        m_Sources.push_back({path, fileName.substr(0, fileName.find('.')), path.substr(0, path.find('/')),
                             std::move(bytes).value_or("")});
    }
    // Directories are walked in no particular order, so sorting makes runs alike. It must be the
    // last change to m_Sources, since GetSources hands out pointers into it.
    std::ranges::sort(m_Sources, {}, &Source::path);
}

bool Packer::Run(const Steps& steps, const fs::path& package) {
    // Content can also be at fault through what the engine logs while loading it.
    const int listener = Base::Console::AddListener([this](Base::Severity severity, std::string_view message) {
        // Warnings pass without failing the build.
        if (severity >= Base::Severity::Error) Report(std::string(message));
    });
    fs::create_directories(GetScratchFolder());

    // An asset that can't be imported is missing, and loading the rest would only report its absence again. Once
    // every asset is in place, though, each stage goes on past the mistakes of the one before, so that one run lists
    // all it can find.
    if (RunSteps(steps.importers)) {
        // The derivers load assets through the library, so what the importers made has to be there
        // first.
        MountAssets();
        RunSteps(steps.derivers);
    }
    if (m_Mistakes.empty()) {
        // Mounted anew, because the derivers may have added assets.
        MountAssets();
        ListBundles(LoadEveryAsset());
        RunSteps(steps.checks);
        // Comes after the importers, derivers and checks have all had their chance to ask for
        // files. A file that just a finisher asks for would be reported here.
        ReportUnreadSources();
    }
    // The finishers add entries, so they run before the zip is written.
    if (m_Mistakes.empty()) RunSteps(steps.finishers);
    if (m_Mistakes.empty() && !Base::WriteZip(package, m_Entries)) Report(package.string() + ": can't be written");

    Base::Console::RemoveListener(listener);
    fs::remove_all(GetScratchFolder());
    // A failed run may have left out stages, and the cache files of those would look unused.
    if (m_Mistakes.empty()) PruneCache();
    return m_Mistakes.empty();
}

// Answers for all mistakes so far, not just those of these steps. One that names no place of its
// own is reported as "content:1: ".
bool Packer::RunSteps(const std::vector<Step>& steps) {
    for (const Step step : steps) Attempt("content", [&] { step(*this); });
    return m_Mistakes.empty();
}

void Packer::MountAssets() {
    std::map<std::string, std::vector<BundleFile::Entry>> contents;
    for (const auto& [key, asset] : m_Assets)
        contents[asset.bundle].push_back({asset.name, asset.kind, asset.path, asset.bytes});
    AssetLibrary::Bundles bundles;
    for (const auto& [bundle, entries] : contents) {
        // The bytes that go into the package are the same ones that are decoded for the library,
        // so loading tests what is shipped. A second mount replaces the entry.
        bundles[EntryOf(bundle)] = BundleFile::Decode(m_Entries[EntryOf(bundle)] = BundleFile::Encode(entries));
    }
    AssetLibrary::Get().SetPacked(std::move(bundles));
}

// Loads every asset to find those that fail, and notes on the way which bundles need which others.
// The result goes from the using bundle to the used one, with a message that names one such
// reference.
Packer::References Packer::LoadEveryAsset() {
    References references;
    AssetLibrary::Get().SetReferenceListener([&](std::string_view userName, std::string_view usedName) {
        const PackedAsset& user = *FindAsset(userName);
        const PackedAsset& used = *FindAsset(usedName);
        if (user.bundle == used.bundle || IsBuiltIn(user.bundle) || IsBuiltIn(used.bundle)) return;
        // try_emplace keeps the first example for each pair of bundles.
        references[user.bundle].try_emplace(
            used.bundle, Format("{0}:1: {1} refers to {2} in {3}", user.path, user.name, used.name, used.path));
    });
    for (const auto& [key, asset] : m_Assets)
        Attempt(asset.path, [&name = asset.name] { AssetLibrary::Get().Load(name); });
    // The listener refers to the local `references`, so it must be gone before this returns.
    AssetLibrary::Get().SetReferenceListener({});
    return references;
}

void Packer::ListBundles(const References& references) {
    std::map<std::string, PackedBundle> bundles;
    for (const auto& [key, asset] : m_Assets) {
        // m_Bundles will hold pointers into m_Assets, so assets must stay in place from here on.
        if (!IsBuiltIn(asset.bundle)) bundles[asset.bundle].assets.push_back(&asset);
    }
    for (auto& [name, bundle] : bundles) {
        std::vector<std::string> reached{name};
        // Walks on to bundles that are needed indirectly: if a needs b and b needs c, `reached`
        // grows from a to a, b, c. It goes by index because push_back may move the elements.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const auto direct = references.find(reached[next]);
            if (direct == references.end()) continue;
            for (const auto& [used, example] : direct->second) {
                // With a and b needing each other, the walk from a reports the reference in b, and
                // the walk from b the one in a.
                if (used == name) Report(Format("{0}, which closes a circle of bundles", example));
                // Adding each bundle once is also what ends the walk when there is a circle.
                if (std::ranges::count(reached, used) == 0) reached.push_back(used);
            }
        }
        bundle.name = name;
        bundle.bytes = m_Entries.at(EntryOf(name));
        // Leaves out the first, which is the bundle itself.
        bundle.dependencies.assign(reached.begin() + 1, reached.end());
        m_Bundles.push_back(std::move(bundle));
    }
}

void Packer::ReportUnreadSources() {
    for (const Source& source : m_Sources) {
        if (!m_Read.contains(&source)) Report(source.path + ":1: no kind of content has this file's ending");
    }
}

std::vector<const Source*> Packer::GetSources(std::string_view suffix) const {
    std::vector<const Source*> sources;
    for (const Source& source : m_Sources) {
        if (source.path.ends_with(suffix)) sources.push_back(&source);
    }
    // Asking for a file is what marks it as read, whatever the step then does with it.
    // ReportUnreadSources relies on this.
    m_Read.insert(sources.begin(), sources.end());
    return sources;
}

void Packer::AddAsset(const Source& source, std::string name, std::string_view kind, std::string bytes) {
    // This and a taken name are reported rather than thrown, so the calling step goes on to its
    // next asset.
    if (name.empty() || name.find_first_of("./") != std::string::npos) {
        return Report(Format("{0}:1: '{1}' can't be an asset's name: it has a dot or a slash", source.path, name));
    }
    if (const PackedAsset* earlier = FindAsset(name)) {
        return Report(
            Format("{0}:1: the name '{1}' is taken by a {2} in {3}", source.path, name, earlier->kind, earlier->path));
    }
    // The key has to be made before the name is moved from.
    const std::string key = BundleFile::KeyOf(name);
    m_Assets[key] = {std::move(name), std::string(kind), source.bundle, source.path, std::move(bytes)};
}

// An entry that is added twice keeps the later bytes.
void Packer::AddFile(std::string entry, std::string bytes) { m_Entries[std::move(entry)] = std::move(bytes); }

const PackedAsset* Packer::FindAsset(std::string_view name) const {
    const auto found = m_Assets.find(BundleFile::KeyOf(name));
    return found == m_Assets.end() ? nullptr : &found->second;
}

void Packer::Report(std::string message) {
    const std::scoped_lock lock(m_Mutex);
    // A document that reports several mistakes gives one a line, and an asset that several others use reports its
    // own through each of them.
    for (std::string& line : Base::Split(message, '\n')) {
        // An empty message adds no line, and so doesn't fail the build.
        if (!line.empty() && std::ranges::count(m_Mistakes, line) == 0) m_Mistakes.push_back(std::move(line));
    }
}

void Packer::Attempt(const Source& source, const std::function<void()>& step) { Attempt(source.path, step); }

void Packer::Attempt(std::string_view path, const std::function<void()>& step) {
    try {
        step();
    } catch (const Base::ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(Format("{0}:1: {1}", path, error.what()));
    }
}

std::string Packer::Cached(std::string_view key, const std::function<std::string()>& make) {
    // The hash turns any key, whatever its length or characters, into a valid file name.
    const fs::path file = m_CacheFolder / Base::Md5Hex(key);
    bool isFirstUse = false;
    {
        const std::scoped_lock lock(m_Mutex);
        // Marks the file as used, whether or not it exists yet, which keeps it from being pruned.
        // The first caller for a key is also the one that writes it.
        isFirstUse = m_CacheFilesUsed.insert(file).second;
    }
    if (std::optional<std::string> bytes = Base::ReadFile(file)) return *std::move(bytes);
    // The lock is no longer held here, so `make` may take long or call Report while other threads
    // go on.
    std::string bytes = make();
    // Failing to write costs time in the next run but not this build, since a warning isn't
    // counted as a mistake.
    if (isFirstUse && !Base::WriteFileSafely(file, bytes)) Base::Console::Warning("Can't write " + file.string());
    return bytes;
}

void Packer::PruneCache() const {
    for (const fs::directory_entry& file : fs::directory_iterator(m_CacheFolder)) {
        // Removes every regular file directly in the folder that this run didn't use, so nothing
        // else should be kept there. Both paths start from m_CacheFolder, which lets them compare
        // equal.
        if (file.is_regular_file() && !m_CacheFilesUsed.contains(file.path())) fs::remove(file.path());
    }
}

}  // namespace Pack
