/*
 * Looks up the assets that table rows name and reports rows whose asset is absent or of the wrong
 * kind. CheckAssetRules goes through items, enemies and store offers, and passes one faults object
 * down to the helpers that report to it. Which assets an item needs depends on its type. The
 * tables must be loaded beforehand, and the assets within reach of Engine::Assets.
 */
#include "tools/pack/tables/AssetRules.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/tables/GameTables.h"

namespace Pack {
namespace {

using namespace Torvane::Game;
using Define::PropType;
using Engine::AnimatorController;
using Engine::Template;

template <class Kind, class Row>
std::shared_ptr<Kind> RequireAsset(TableFaults& faults, const Row& row, const std::string& name) {
    const auto found = Engine::Assets::Find(name);
    // One that is there but failed to load has had its mistakes reported by loading.
    if (!found && Engine::Assets::Exists(name)) return nullptr;
    // The cast gives null both for a missing asset and for one of another kind, so a single check
    // covers both. Callers must be ready for null.
    const auto asset = std::dynamic_pointer_cast<Kind>(found);
    faults.Require(asset != nullptr, row, "there is no {0} '{1}'", Kind::kKind, name);
    return asset;
}

void RequireSprite(TableFaults& faults, const TDPropBase& item, std::string_view atlasName, const std::string& name) {
    const auto atlas = Engine::Assets::Find<Engine::SpriteAtlas>(atlasName);
    faults.Require(atlas && atlas->Find(name), item, "there is no sprite '{0}' in the atlas {1}", name, atlasName);
}

// The templates are the start's to check (FindFatalTableFaults).
void CheckBattleWeapon(TableFaults& faults, const TDPropBase& item) {
    RequireAsset<Engine::AudioClip>(faults, item, item.audio());
    RequireAsset<AnimatorController>(faults, item, item.animatorProp());
    if (item.isDouble()) RequireAsset<AnimatorController>(faults, item, item.animatorProp() + "_L");

    // The shot is an event of this clip, so without it the weapon never fires.
    const auto arms = RequireAsset<AnimatorController>(faults, item, item.animatorPlayer());
    if (!arms) return;
    const auto clip = std::ranges::find(arms->GetClips(), item.atkAnimName(), &Engine::AnimationClip::GetName);
    // The comparison is strict: with an AtkEventTime of 0.3 a clip of length 0.3 is refused. The
    // search result is tested first, so a missing clip is never dereferenced.
    faults.Require(clip != arms->GetClips().end() && item.atkEventTime() < (*clip)->GetLength(), item,
                   "the controller {0} needs a clip '{1}' that is longer than AtkEventTime", item.animatorPlayer(),
                   item.atkAnimName());
}

// Counters need one icon and nothing more. Clothes need no weapon icons, and a battle weapon goes
// to its own checks instead of needing a RoleRole sprite.
void CheckItem(TableFaults& faults, const TDPropBase& item) {
    if (Define::IsCounter(item.type())) return RequireSprite(faults, item, "PropProp", item.res());
    if (item.type() != PropType::RoleClothes) {
        RequireSprite(faults, item, "WeaponIconWeaponIcon", item.res());
        RequireSprite(faults, item, "WeaponWhiteCoinWeaponWhiteCoin", item.whiteRes());
    }
    if (item.type() == PropType::Weapon) return CheckBattleWeapon(faults, item);
    RequireSprite(faults, item, "RoleRole", item.roleRes());
}

// A dragon is known by the class name of a component on the model's root. A model that isn't found
// counts as no dragon, so this check stays silent about it.
void CheckEnemy(TableFaults& faults, const TDEnemy& enemy) {
    const auto model = Engine::Assets::Find<Template>(enemy.model());
    const bool isDragon = model && std::ranges::any_of(model->GetRoot()->Components(), [](const auto& component) {
                              return component->GetClass().name == "EnemyBossDragon";
                          });
    faults.Require(!isDragon || enemy.isBoss(), enemy, "{0} is a dragon, so the row needs IsBoss", enemy.model());
}

}  // namespace

void CheckAssetRules(TableFaults& faults) {
    for (const auto& item : TDPropBaseTable::dataList()) CheckItem(faults, *item);
    for (const auto& enemy : TDEnemyTable::dataList()) CheckEnemy(faults, *enemy);
    for (const auto& offer : TDGameStoreTable::dataList()) {
        if (offer->productType() == TDGameStore::kCoinPack)
            RequireAsset<Engine::Sprite>(faults, *offer, offer->iconRes());
    }
}

}  // namespace Pack
