/*
 * Checks the game's panel registry against the assets in the build. CheckPanelRegistry finds the
 * settings file and hands both of its lists to one RegistryCheck, whose maps serve the two lists
 * together, so an id or a short name may occur only once across them. Mistakes are reported to the
 * build with their place in the file.
 */
#include "tools/pack/PanelChecks.h"

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Template.h"
#include "game/core/modules/PanelRegistry.h"
#include "pellam/kernel/files/FilePath.h"

namespace Pack {
namespace {

using Base::Format;
using Base::Node;
using Torvane::Game::PanelId;
using Torvane::Game::PanelRegistry;

// With no slash, rfind gives npos, which wraps to 0 when 1 is added, so the folder is empty;
// "a/b/c" gives "a/b/".
std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

// The panel manager finds a built-in template by its path, and one in a bundle by its name alone.
std::string FindTemplate(const Build& build, const Node& path, bool isBuiltIn) {
    // An empty result means that the template is where it should be; any other result is the text
    // of the mistake.
    const std::string name = Pellam::PathHelper::FullAssetPath2Name(path.AsText());
    const PackedAsset* asset = build.FindAsset(name);
    if (!asset || asset->kind != Engine::Template::kKind) return Format("there is no template '{0}'", name);
    const bool inBuiltIns = asset->bundle == "resources" || asset->bundle == "scenes";
    if (!isBuiltIn) return inBuiltIns ? Format("{0} is a built-in resource, not in a bundle", asset->path) : "";
    // Only the folders are compared, without regard to case, since FindAsset has settled the name
    // by now.
    const std::string folder = Format("resources/{0}{1}", PanelRegistry::kStartupFolder, FolderOf(path.AsText()));
    return asset->bundle == "resources" && Base::EqualsIgnoreCase(FolderOf(asset->path), folder)
               ? ""
               : Format("the template {0} lies in {1}, not in {2}", name, asset->path, folder);
}

class RegistryCheck {
public:
    RegistryCheck(Build& build, const Source& source) : m_Build(build), m_Source(source) {}

    void CheckEntries(const Node& entries, bool isBuiltIn) {
        for (const Node& entry : entries.AsList()) {
            m_Build.Attempt(m_Source, [&] {
                const Node& path = entry.Require("template");
                Expect(m_Ids.try_emplace(Engine::Read<PanelId>(entry.Require("id")).value, entry.GetPlace()),
                       entry["id"], "the id is registered already, at {0}");
                // A path without a slash is its own short name. Folders don't tell templates apart
                // here: "a/Shop" and "b/Shop" both give "Shop" and clash.
                const std::string shortName = path.AsText().substr(path.AsText().rfind('/') + 1);
                Expect(m_ShortNames.try_emplace(shortName, entry.GetPlace()), path,
                       "a template of that name is registered already, at {0}");
                if (const std::string mistake = FindTemplate(m_Build, path, isBuiltIn); !mistake.empty())
                    m_Build.Report(Format("{0}: template: {1}", path.GetPlace(), mistake));
            });
        }
    }

private:
    template <class Emplaced>
    void Expect(const Emplaced& emplaced, const Node& node, std::string_view reason) {
        // try_emplace leaves the first entry in the map, so each later duplicate is reported with
        // the place of the first.
        if (!emplaced.second)
            m_Build.Report(
                Format("{0}: {1}: {2}", node.GetPlace(), node.GetKey(), Format(reason, emplaced.first->second)));
    }

    Build& m_Build;
    const Source& m_Source;
    std::map<int, std::string> m_Ids;
    std::map<std::string, std::string> m_ShortNames;
};

}  // namespace

void CheckPanelRegistry(Build& build) {
    const std::vector<const Source*> texts = build.GetSources(".txt");
    if (std::ranges::count(texts, "config", &Source::bundle) == 0) return;

    const std::string path = Format("resources/{0}.settings.yaml", PanelRegistry::kResourcePath);
    const std::vector<const Source*> settings = build.GetSources(".settings.yaml");
    const auto source = std::ranges::find(settings, path, &Source::path);
    if (source == settings.end()) return build.Report(path + ":1: the game needs its panel registry here");

    RegistryCheck check(build, **source);
    build.Attempt(**source, [&] {
        const Node document = (*source)->ParseYaml();
        const Node& registry = document.Require("PanelRegistry");
        check.CheckEntries(registry["startup"], true);
        check.CheckEntries(registry["panels"], false);
    });
}

}  // namespace Pack
