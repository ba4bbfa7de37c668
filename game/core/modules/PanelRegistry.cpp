/*
 * Maps the registry asset's fields to its structs and turns panel names into the integer ids that
 * the panel manager uses. Each PanelId in the asset passes through Read, which tries EngineUI,
 * then SDKUI, then UIID, and fails on the node when none has the name.
 */
#include "game/core/modules/PanelRegistry.h"

#include "base/Format.h"
#include "game/core/UIID.h"
#include "pellam/kernel/EnumReflection.h"
#include "pellam/ui/UIIds.h"

namespace Torvane::Game {

void PanelEntry::Describe(Engine::Fields<PanelEntry>& fields) {
    fields.Required("id", &PanelEntry::id);
    fields.Required("template", &PanelEntry::templatePath);
    fields.Optional("keep", &PanelEntry::keep);
    fields.Optional("many", &PanelEntry::many);
}

void PanelRegistry::Describe(Engine::Fields<PanelRegistry>& fields) {
    fields.Optional("startup", &PanelRegistry::startup);
    fields.Optional("panels", &PanelRegistry::panels);
    fields.Optional("passive", &PanelRegistry::passive);
}

}  // namespace Torvane::Game

namespace Engine {
namespace {

template <auto First, decltype(First) Last>
std::optional<int> FindMember(std::string_view name, std::string_view enumeration) {
    // The dot must follow the enumeration's name directly: "EngineUI.MsgBoxPanel" is looked up as
    // "MsgBoxPanel", while "EngineUIMsgBoxPanel" is not taken for a member.
    if (!name.starts_with(enumeration) || !name.substr(enumeration.size()).starts_with('.')) return std::nullopt;
    const auto member = Pellam::EnumReflection<First, Last>::Find(name.substr(enumeration.size() + 1));
    return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
}

}  // namespace

Torvane::Game::PanelId FieldTraits<Torvane::Game::PanelId>::Read(const Node& node) {
    const std::string& name = node.AsText();
    std::optional<int> value = FindMember<Pellam::kFirstEngineUI, Pellam::kLastEngineUI>(name, "EngineUI");
    if (!value) value = FindMember<Pellam::kFirstSDKUI, Pellam::kLastSDKUI>(name, "SDKUI");
    // UIID members are written without a prefix, so the whole name is looked up. A value found
    // above wins.
    if (const auto member = Torvane::Game::FindUIID(name); !value && member) value = static_cast<int>(*member);
    if (!value) node.Fail(Base::Format("'{0}' is no panel of UIID, EngineUI or SDKUI", name));
    return {*value};
}

}  // namespace Engine
