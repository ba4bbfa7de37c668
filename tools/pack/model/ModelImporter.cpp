/*
 * Walks the content's YAML sources and turns their entries into packed assets. Parsing a source
 * and handling one of its entries are separate attempts, nested in ForEachEntry, which the other
 * functions share. Models take two passes: ReadModels first fills a library from all palettes and
 * models, since a model can name others from any source, and ImportModels then goes over the model
 * sources again to build meshes from it.
 */
#include "tools/pack/model/ModelImporter.h"

#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace Pack {
namespace {

constexpr std::string_view kModelFiles = ".models.yaml";
constexpr std::string_view kPackedEnding = "Model";

void ImportEntries(Build& build, std::string_view suffix, std::string_view kind) {
    ForEachEntry(build, suffix, [&](const Source& source, const Node& entry) {
        build.AddAsset(source, entry.GetKey(), kind, entry.Serialize());
    });
}

}  // namespace

void ForEachEntry(Build& build, std::string_view suffix, const std::function<void(const Source&, const Node&)>& visit) {
    for (const Source* source : build.GetSources(suffix)) {
        build.Attempt(*source, [&] {
            const Node document = source->ParseYaml();
            for (const Node& entry : document.AsMap()) {
                build.Attempt(*source, [&] { visit(*source, entry); });
            }
        });
    }
}

ModelLibrary ReadModels(Build& build) {
    // The library keeps this function and calls it when a rig is needed, so `build` must outlive
    // the library.
    ModelLibrary library([&build](const Node& name) {
        const PackedAsset* rig = build.FindAsset(name.AsText());
        if (!rig || rig->kind != Engine::Template::kKind) name.Fail("there is no template '" + name.AsText() + "'");
        return Node::Deserialize(rig->bytes);
    });
    ForEachEntry(build, ".palette.yaml", [&](const Source&, const Node& color) { library.AddColor(color); });
    ForEachEntry(build, kModelFiles, [&](const Source&, const Node& model) { library.AddModel(model); });
    return library;
}

void ImportModels(Build& build) {
    const ModelLibrary library = ReadModels(build);
    ForEachEntry(build, kModelFiles, [&](const Source& source, const Node& model) {
        if (!model.GetKey().ends_with(kPackedEnding)) return;
        // The fingerprint stands for the built mesh here, so whatever else comes to influence a
        // mesh must also reach Fingerprint.
        build.AddAsset(source, model.GetKey(), Engine::Mesh::kKind,
                       build.Cached(library.Fingerprint(model), [&] { return library.Build(model)->Encode(); }));
    });
}

void ImportMaterials(Build& build) {
    ImportEntries(build, ".shaders.yaml", Engine::Shader::kKind);
    ImportEntries(build, ".materials.yaml", Engine::Material::kKind);
}

}  // namespace Pack
