/*
 * Checks the loaded tables in two passes and gathers the broken rules as faults that name a table
 * and a line. The first pass asks only that the seven tables are complete and not empty, and any
 * fault there ends the check, because the later rules look rows up across these tables. The second
 * pass tests keys, items, factories, battles and templates. Its checks add to one shared
 * TableFaults and don't stop each other, so a single run can report faults from several tables.
 */
#include "game/core/TableFaults.h"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/assets/BundleFile.h"
#include "engine/scene/Template.h"
#include "game/core/combat/PropBuffData.h"
#include "game/core/combat/WeaponData.h"
#include "game/tables/GameTables.h"

namespace Torvane::Game {
namespace {

using Define::PropType;

// Digits of any length pass, so "1200" is an amount, while "-5", "1.5" and an empty text are not.
bool IsAmount(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

bool IsItemOfType(int id, PropType type) { return TDPropBaseTable::FindOfType(id, type) != nullptr; }

template <class Table>
void CheckReadable(TableFaults& faults, Table table) {
    using Row = std::remove_const_t<typename Table::RowPtr::element_type>;
    faults.RequireOf<Row>(table.isComplete() && table.count() > 0, "the table is missing, empty or malformed");
}

// Rebuilds the weapon at each star and tests the results instead of the raw cells, since a star's
// values may replace, or add to, those of the weapon's row.
void CheckWeapon(TableFaults& faults, const TDPropBase& item) {
    const auto row = TDPlayerWeaponTable::Find(item.iD());
    if (!faults.Require(row != nullptr, item, "weapon {0} has no PlayerWeapon row", item.iD())) return;
    faults.Require(row->distance() > 0 && row->ballistic() >= 1, *row, "Distance and Ballistic must be at least 1");
    for (int star = 1; star <= Define::MAX_STAR; ++star) {
        const auto values = TDPropValueTable::Find(item.iD() + star);
        // CheckItems has already reported a star without a row, so it is passed over here.
        if (!values) continue;
        // Each star starts from the bare row. UpadteBaseData adds to the clip, so a weapon kept
        // from star to star would pile up the values of all the stars before.
        WeaponData weapon(row);
        for (const PropValueItem& value : PropBuffData::ListValues(*values)) weapon.UpadteBaseData(value);
        faults.Require(weapon.iAS() > 0 && weapon.reloadTime() > 0, *values,
                       "the resulting IAS and ReloadTime must be above 0");
        // The reload step is tested first, so the remainder never divides by 0. A clip of 30 with
        // a step of 10 leaves 0 and passes; with a step of 4 it leaves 2 and fails.
        faults.Require(weapon.relodNum() >= 1 && weapon.clipNum() >= 1 && weapon.clipNum() % weapon.relodNum() == 0,
                       *values, "a reload of {0} steps must divide the resulting clip of {1}", weapon.relodNum(),
                       weapon.clipNum());
    }
}

void CheckItems(TableFaults& faults) {
    // A currency's enum number is both the id of its item and the Type which that item must have.
    for (const PropType currency : {PropType::Coin, PropType::Diamond, PropType::Stamina}) {
        faults.RequireOf<TDPropBase>(IsItemOfType(static_cast<int>(currency), currency),
                                     "item {0} must exist, with Type {0}", currency);
    }
    faults.RequireOf<TDPropBase>(IsItemOfType(Define::STARTER_WEAPON_ID, PropType::Weapon),
                                 "the starter weapon {0} must exist", Define::STARTER_WEAPON_ID);
    for (const auto& item : TDPropBaseTable::dataList()) {
        if (!Define::IsOwnedItem(item->type())) continue;
        // A value row's key is the item's id plus the star, so item 1200 owns 1201 and the keys
        // after it. An id that breaks the pattern skips the remaining checks, which look rows up
        // by that sum.
        if (!faults.Require(item->iD() > 0 && item->iD() % 100 == 0, *item,
                            "the id must end in 00, to leave room for the stars"))
            continue;
        faults.Require(IsAmount(item->upgradePrice()), *item, "UpgradePrice must be a whole number");
        for (int star = 1; star <= Define::MAX_STAR; ++star) {
            faults.Require(TDPropValueTable::Find(item->iD() + star) != nullptr, *item,
                           "item {0} has no PropValue row for star {1}", item->iD(), star);
        }
        if (item->type() == PropType::RoleWeapon || item->type() == PropType::Weapon) CheckWeapon(faults, *item);
    }
}

void CheckFactories(TableFaults& faults) {
    // At most one fault comes from this, as RequireDense stops at the first id out of step; the
    // ids behind a gap would be off as well.
    faults.RequireDense(TDBasementTable::dataList(), 0);
    for (const auto& factory : TDBasementTable::dataList()) {
        faults.Require(IsAmount(factory->upgradePrice()) && IsAmount(factory->unlockPrice()), *factory,
                       "the prices must be whole numbers");
        faults.Require(factory->maxLv() >= 1, *factory, "MaxLv must be at least 1");
        faults.Require(IsItemOfType(factory->weaponId(), PropType::RoleWeapon) &&
                           IsItemOfType(factory->accessoriesId(), PropType::RoleAccessories) &&
                           IsItemOfType(factory->clothesId(), PropType::RoleClothes),
                       *factory, "the weapon, accessory and clothes must be items of types 6, 7 and 8");
    }
}

void CheckBattles(TableFaults& faults) {
    faults.RequireOf<TDEnemy>(!TDEnemyTable::GetCanGetNormalEnemy().empty(), "there is no ordinary enemy");
    // Having no boss is not a fault in itself. It becomes one for each day that asks for a boss.
    const bool hasBoss = !TDEnemyTable::GetCanGetBossEnemy().empty();
    faults.RequireDense(TDLevelTable::dataList(), 1);
    for (const auto& day : TDLevelTable::dataList()) {
        // GetHp is asked only after both texts have proved to be plain digits.
        faults.Require(IsAmount(day->shootBattleEnemyHp()) && IsAmount(day->shootBattleBossHp()) &&
                           day->GetHp(false) > 0 && day->GetHp(true) > 0,
                       *day, "hit points must be whole numbers above 0");
        faults.Require(hasBoss || !day->isBoss(), *day, "a boss day needs an enemy with IsBoss");
    }
}

// Play loads these templates by name, and can't go on without one.
void CheckTemplates(TableFaults& faults) {
    using Engine::BundleFile;
    // Both the listed names and the wanted ones go through KeyOf, so that they are compared in the
    // same form.
    std::unordered_set<std::string> templates;
    for (const std::string& name : Engine::Assets::List(Engine::Template::kKind))
        templates.insert(BundleFile::KeyOf(name));
    const auto require = [&](const auto& row, const std::string& name) {
        faults.Require(templates.contains(BundleFile::KeyOf(name)), row, "there is no template '{0}'", name);
    };
    for (const auto& item : TDPropBaseTable::dataList()) {
        if (item->type() == PropType::Weapon) require(*item, item->model());
        if (item->type() != PropType::RoleWeapon) continue;
        // A role weapon needs its role in several forms: a roleModel of "guard" calls for
        // "guard_clothes", "guard_battle" and "guard_fps" among them.
        for (const char* form : {"", "_clothes", "_battle", "_fps"}) require(*item, item->roleModel() + form);
        require(*item, item->model());
        require(*item, item->bulletModel());
    }
    for (const auto& enemy : TDEnemyTable::dataList()) {
        // An enemy may do without an effect, but not without a model.
        if (!enemy->effect().empty()) require(*enemy, enemy->effect());
        require(*enemy, enemy->model());
    }
}

}  // namespace

std::string TableFault::ToString() const {
    return Base::Format("{0}:{1}: {2}", Pellam::TableHelper::GetTableFilePath(table), line, reason);
}

std::vector<TableFault> FindFatalTableFaults() {
    TableFaults faults;
    // A game can do without its tutorial, tabs, store and tasks.
    CheckReadable(faults, TDDataValueTable());
    CheckReadable(faults, TDBasementTable());
    CheckReadable(faults, TDPlayerWeaponTable());
    CheckReadable(faults, TDPropBaseTable());
    CheckReadable(faults, TDPropValueTable());
    CheckReadable(faults, TDEnemyTable());
    CheckReadable(faults, TDLevelTable());
    if (!faults.list().empty()) return faults.list();

    const std::string_view missingKey = TDDataValueTable::FindMissingKey(TDDataValueTable::content());
    faults.RequireOf<TDDataValue>(missingKey.empty(), "there is no row {0}", missingKey);
    CheckItems(faults);
    CheckFactories(faults);
    CheckBattles(faults);
    CheckTemplates(faults);
    return faults.list();
}

}  // namespace Torvane::Game
