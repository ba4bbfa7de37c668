/*
 * Splits clip and controller files into one asset for each top-level entry, named by its key. Both
 * kinds go through ImportEntries and differ only in file suffix and asset kind.
 */
#include "tools/pack/animation/AnimationImporter.h"

#include "engine/animation/AnimatorController.h"

namespace Pack {
namespace {

// The entries are checked when the packer loads every asset.
void ImportEntries(Build& build, std::string_view suffix, std::string_view kind) {
    for (const Source* source : build.GetSources(suffix)) {
        build.Attempt(*source, [&] {
            const Base::Node document = source->ParseYaml();
            for (const Base::Node& entry : document.AsMap()) {
                // Serialized again from the parsed tree, so the packed text has its merges already
                // resolved.
                if (!entry.GetKey().starts_with('_')) build.AddAsset(*source, entry.GetKey(), kind, entry.Serialize());
            }
        });
    }
}

}  // namespace

void ImportAnimations(Build& build) {
    ImportEntries(build, ".clips.yaml", Engine::AnimationClip::kKind);
    ImportEntries(build, ".controllers.yaml", Engine::AnimatorController::kKind);
}

}  // namespace Pack
