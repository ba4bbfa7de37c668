/*
 * Feeds the panel registry to UIDataTable in two passes. RegisterStaticPanel adds the start-up
 * entries with the bundle mode off; awaking adds the remaining entries with it on and then marks
 * the passive panels. Each pass loads the registry itself and registers nothing when it is
 * missing.
 */
#include "game/core/modules/UIDataModule.h"

#include "engine/assets/Assets.h"
#include "game/core/modules/PanelRegistry.h"
#include "pellam/kernel/Log.h"
#include "pellam/ui/UIDataTable.h"

namespace Torvane::Game {
namespace {

// Null, logged, when the package lacks it; then no panel can open.
std::shared_ptr<PanelRegistry> LoadRegistry() {
    const auto registry = Engine::Assets::LoadResource<PanelRegistry>(PanelRegistry::kResourcePath);
    if (!registry) Log::e("There is no panel registry at {0}", PanelRegistry::kResourcePath);
    return registry;
}

void AddPanels(const std::vector<PanelEntry>& entries) {
    for (const PanelEntry& entry : entries)
        UIDataTable::AddPanelData(entry.id.value, nullptr, entry.templatePath, !entry.many, entry.keep);
}

}  // namespace

void UIDataModule::InitUIPath() { PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Resources/UI/Panels/{0}"; }

void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    // The mode is switched before the entries are added, in both passes, so that each group is
    // registered under its own.
    UIDataTable::SetABMode(false);
    if (const auto registry = LoadRegistry()) AddPanels(registry->startup);
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    UIDataTable::SetABMode(true);
    const auto registry = LoadRegistry();
    if (!registry) return;
    AddPanels(registry->panels);
    // Passive ids are marked after the bundle panels have been added, so those entries are already
    // in the table.
    for (const PanelId& id : registry->passive) UIDataTable::MarkPassive(id.value);
}

}  // namespace Torvane::Game
