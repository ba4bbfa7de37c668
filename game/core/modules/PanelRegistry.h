#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Torvane::Game {

// A panel's id as content names it: a member of UIID, or of the framework's EngineUI or SDKUI written with its
// enumeration, as in "EngineUI.MsgBoxPanel".
struct PanelId {
    int value = -1;
};

// One panel that can be opened: its template, and how many instances it may have and keep.
struct PanelEntry {
    static void Describe(Engine::Fields<PanelEntry>& fields);

    PanelId id;
    // A path below UI/Panels/ in the built-in resources, or else one whose last part names a template in a bundle.
    std::string templatePath;
    // The closed instances that wait, hidden, for the next opening.
    int keep = 0;
    // Whether every opening makes a new instance, rather than reusing the one that is open.
    bool many = false;
};

// The settings asset that lists every panel (resources/UI/PanelRegistry.settings.yaml). UIDataModule hands it to the
// panel manager, and the packer checks that no id or template name is registered twice and that every template is
// where its entry says.
struct PanelRegistry final : Engine::Asset {
    static constexpr std::string_view kResourcePath = "UI/PanelRegistry";
    // Where the templates of `startup` lie, with the entry's path in place of {0}.
    static constexpr std::string_view kStartupFolder = "UI/Panels/";

    static void Describe(Engine::Fields<PanelRegistry>& fields);

    // Built-in resources, which can show before the bundles are open. In the order of registration.
    std::vector<PanelEntry> startup;
    // Templates in bundles, in the order of registration.
    std::vector<PanelEntry> panels;
    // These lie over other panels without covering them.
    std::vector<PanelId> passive;
};

}  // namespace Torvane::Game

namespace Engine {

template <>
struct FieldTraits<Torvane::Game::PanelId> {
    // Throws Base::ContentError for a name that no enumeration has.
    static Torvane::Game::PanelId Read(const Node& node);
};

}  // namespace Engine
