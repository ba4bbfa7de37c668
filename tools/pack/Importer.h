#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Node.h"

namespace Pack {

// One file of content.
struct Source {
    std::string path;    // Below content/, as messages show it: "models/props/Cars.model.yaml".
    std::string name;    // Its file name up to the first dot: "Cars".
    std::string bundle;  // Its top-level folder.
    std::string bytes;

    // The file as a document. Throws Base::ContentError.
    Base::Node ParseYaml() const;
};

// Refuses duplicate keys, applies "<<" merges, and keeps every scalar as the text that was written.
Base::Node ParseYaml(std::string_view text, const std::string& fileName);

struct PackedAsset {
    std::string name;
    std::string kind;  // What Engine::RegisterAssetKind knows it by.
    std::string bundle;
    std::string path;  // Of its source.
    std::string bytes;
};

struct PackedBundle {
    // Where the bundle of that name lies below the package's folder of bundles: "audio/audio.bundle".
    static std::string PathOf(std::string_view name);

    std::string name;
    std::string bytes;
    std::vector<const PackedAsset*> assets;
    std::vector<std::string> dependencies;  // Every bundle it needs, directly or not.
};

// One run of the packer, as importers and checks see it.
class Build {
public:
    virtual ~Build() = default;

    // Every content file whose name ends so, in path order.
    virtual std::vector<const Source*> GetSources(std::string_view suffix) const = 0;

    // Adds an asset to the source's bundle. A name that is taken is an error.
    virtual void AddAsset(const Source& source, std::string name, std::string_view kind, std::string bytes) = 0;
    // Adds a plain entry to the package: "assets/config/Level.txt".
    virtual void AddFile(std::string entry, std::string bytes) = 0;

    // Fails the build, which still goes on to find more. Each line of the message is one mistake, and starts with
    // "file:line: ". A mistake that is reported again counts once.
    virtual void Report(std::string message) = 0;
    // Runs the step and reports what it throws, as a mistake in that source unless it names its own place.
    virtual void Attempt(const Source& source, const std::function<void()>& step) = 0;

    // The bytes that `make` gave for this key in an earlier run, or else what it gives now. The key must hold
    // everything that the result depends on. Safe to call from several threads.
    virtual std::string Cached(std::string_view key, const std::function<std::string()>& make) = 0;
    // A folder for the files that outside programs need. It is emptied after the run.
    virtual std::filesystem::path GetScratchFolder() const = 0;

    // Null when there is none, so far. Ignores case.
    virtual const PackedAsset* FindAsset(std::string_view name) const = 0;
    // The bundles that a catalogue lists. Known only to checks and finishing steps.
    virtual const std::vector<PackedBundle>& GetBundles() const = 0;
};

using Step = void (*)(Build& build);

// What the packer runs, each list in order. See Steps.cpp.
struct Steps {
    // Turn sources into assets. A file that no step asks for is an error.
    std::vector<Step> importers;
    // Run once the importers' assets can be loaded through Engine::Assets, and may add more: pictures of models.
    // Assets that refer to what these add can't be loaded yet.
    std::vector<Step> derivers;
    // Run once every asset is in place, even where some failed to load: checks across files. A check skips what
    // refers to an asset that failed, since loading has reported that asset's mistakes.
    std::vector<Step> checks;
    // Run when everything has passed: the catalogue.
    std::vector<Step> finishers;
};
Steps GetSteps();

// Packs every file with that suffix as one asset of that kind, named after the file, whose bytes are the
// serialised document.
void ImportDocuments(Build& build, std::string_view suffix, std::string_view kind);

// Runs a program, with no shell, and gives its standard output. Throws with its error output when it fails.
std::string RunProgram(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace Pack
