/*
 * Turns YAML documents, object definitions and texts into assets or plain files of the build. Each
 * YAML file is handled in its own Attempt, so a mistake in one is reported and the others still go
 * through.
 */
#include "tools/pack/CoreImporters.h"

#include "engine/assets/Package.h"
#include "engine/scene/Settings.h"
#include "engine/scene/Template.h"
#include "tools/pack/TemplateExpander.h"

namespace Pack {

void ImportDocuments(Build& build, std::string_view suffix, std::string_view kind) {
    for (const Source* source : build.GetSources(suffix)) {
        build.Attempt(*source, [&] { build.AddAsset(*source, source->name, kind, source->ParseYaml().Serialize()); });
    }
}

// Works in two passes, because an object may build on one from a file that is read later: first
// every file's definitions go to the expander, then each is expanded by name.
void ImportObjects(Build& build) {
    struct Definition {
        const Source* source;
        std::string name;
        std::string_view kind;  // Empty for a part, which isn't packed.
    };
    struct FileKind {
        std::string_view suffix;
        std::string_view kind;
        bool holdsSeveral;
    };
    // No suffix here is the ending of another, so a file is taken up by one row at most.
    static constexpr auto kFileKinds = std::to_array<FileKind>({{".parts.yaml", {}, true},
                                                                {".templates.yaml", Engine::Template::kKind, true},
                                                                {".template.yaml", Engine::Template::kKind, false},
                                                                {".scene.yaml", Engine::SceneAsset::kKind, false}});

    TemplateExpander expander;
    std::vector<Definition> definitions;
    for (const FileKind& file : kFileKinds) {
        for (const Source* source : build.GetSources(file.suffix)) {
            build.Attempt(*source, [&] {
                const Base::Node document = source->ParseYaml();
                // A file with a single object defines it under the file's name, while DefineAll
                // gives back the names found in the document.
                if (!file.holdsSeveral) expander.Define(source->name, document);
                for (const std::string& name :
                     file.holdsSeveral ? expander.DefineAll(document) : std::vector{source->name}) {
                    // The source is kept so that a mistake found while expanding is still reported
                    // against the right file.
                    definitions.push_back({source, name, file.kind});
                }
            });
        }
    }
    for (const Definition& definition : definitions) {
        build.Attempt(*definition.source, [&] {
            // Parts are expanded too, although they aren't packed, so that their mistakes show up
            // even if no object uses them.
            const Base::Node& object = expander.ExpandDefined(definition.name);
            if (!definition.kind.empty())
                build.AddAsset(*definition.source, definition.name, definition.kind, object.Serialize());
        });
    }
}

void ImportSettings(Build& build) { ImportDocuments(build, ".settings.yaml", Engine::kSettingsKind); }

void ImportTexts(Build& build) {
    for (const Source* source : build.GetSources(".txt")) {
        // Files in the top-level folder "config" keep their path and become plain entries. Other
        // texts become assets of their folder's bundle, where names must be unique.
        if (source->bundle == "config") {
            build.AddFile(std::string(Engine::Package::kAssetsFolder) + source->path, source->bytes);
        } else {
            build.AddAsset(*source, source->name, Engine::TextAsset::kKind, source->bytes);
        }
    }
}

}  // namespace Pack
