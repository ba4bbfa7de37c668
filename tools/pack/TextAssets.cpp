/*
 * Imports fonts and text styles, one asset for each top-level entry of their YAML files.
 * ForEachEntry does the walking and parsing, and each importer passes a function that turns one
 * entry into an asset.
 */
#include "tools/pack/TextAssets.h"

#include "base/File.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace Pack {
namespace {

template <class Import>
void ForEachEntry(Build& build, std::string_view suffix, Import import) {
    for (const Source* source : build.GetSources(suffix)) {
        build.Attempt(*source, [&] {
            // The entries live in this document, so `import` may use its entry only during the
            // call.
            const Base::Node document = source->ParseYaml();
            for (const Base::Node& entry : document.AsMap()) {
                if (!entry.GetKey().starts_with('_')) import(*source, entry);
            }
        });
    }
}

}  // namespace

void ImportFonts(Build& build) {
    ForEachEntry(build, ".fonts.yaml", [&](const Source& source, const Base::Node& entry) {
        std::optional<std::string> file = Base::ReadFile(entry.AsText());
        if (!file) entry.Fail("Can't read " + entry.AsText() + "; scripts/setup installs the fonts");
        build.AddAsset(source, entry.GetKey(), Engine::Font::kKind, std::move(*file));
    });
}

void ImportTextStyles(Build& build) {
    ForEachEntry(build, ".styles.yaml", [&](const Source& source, const Base::Node& entry) {
        // The prefix becomes part of the asset's name, and the fields are packed as text.
        build.AddAsset(source, std::string(Engine::TextStyle::kPrefix) + entry.GetKey(), Engine::TextStyle::kKind,
                       entry.Serialize());
    });
}

}  // namespace Pack
