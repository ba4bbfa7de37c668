/*
 * Checks the loaded game tables against rules that tie columns, rows and tables together, and
 * reports breaches through the faults object. CheckDesignRules calls one check after another, each
 * reading the tables and leaving them unchanged. Several checks use the result of a lookup
 * directly, so the rows they point to must already be known to exist.
 */
#include "tools/pack/tables/DesignRules.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "game/core/economy/WeightedDraw.h"
#include "game/tables/GameTables.h"

namespace Pack {
namespace {

using namespace Torvane::Game;
using Define::PropType;
using PoolItem = TDLevel::FallPoolItem;

constexpr int kBattleWeaponBlock = 101;
constexpr int kMostFactoryLevel = 1500;
constexpr int kMostFirstUnlockPrice = 900;
constexpr int kMostRewards = 5;
constexpr int kFirstDragonDay = 3;
// The two limits lie far apart once compounded: over 10 steps 1.05 grows to about 1.6, and 1.85 to
// about 470.
constexpr float kLeastGrowth = 1.05f;
constexpr float kMostGrowth = 1.85f;

bool IsStar(int star) { return star >= 1 && star <= Define::MAX_STAR; }

bool IsQuality(int quality) { return quality >= 1 && quality <= static_cast<int>(Define::PropQuality::Epic); }

// Takes a currency's id to be the number of its PropType, so the ids run from 0 to Stamina's.
bool IsCurrency(int id) { return id >= 0 && id <= static_cast<int>(PropType::Stamina); }

bool IsBattleWeapon(int id) {
    const auto item = TDPropBaseTable::Find(id);
    return item && item->type() == PropType::Weapon;
}

void CheckItem(TableFaults& faults, const TDPropBase& item) {
    const int quality = static_cast<int>(item.quality());
    faults.Require(item.iD() != PoolItem::kAnyWeapon, item, "the id 9 means any weapon in a day's pool");
    faults.Require(IsQuality(quality), item, "Quality must be 1 to 3");
    if (!Define::IsOwnedItem(item.type()))
        return void(faults.Require(Define::IsCounter(item.type()), item, "Type must be 0 to 9"));

    // An id that ends in 203 gives 203 / 100 = 2, so its Quality must be 2.
    faults.Require(item.iD() % 1000 / 100 == quality, item, "the id's hundreds digit must equal Quality");
    if (item.type() != PropType::Weapon) {
        faults.Require(TDBasementTable::Find(item.factoryId()) != nullptr, item,
                       "id / 1000000 must be a factory's id plus 1");
        faults.Require(item.clipType() >= PropType::ClipRoleWeapon && item.clipType() <= PropType::ClipRoleClothes,
                       item, "ClipType must be 3 to 5");
        return;
    }
    faults.Require(
        item.iD() / TDPropBase::kIdsPerFactory == kBattleWeaponBlock && !TDBasementTable::Find(item.factoryId()), item,
        "a battle weapon's id must be 101xxxxxx, and no factory's");
    // The row for a star has the item's id plus that star, so star 1 of item 101000100 is row
    // 101000101.
    for (int star = 1; star <= Define::MAX_STAR; ++star) {
        const auto values = TDPropValueTable::Find(item.iD() + star);
        faults.Require(values->maxLv() >= 1, *values, "a battle weapon must set MaxLv");
    }
}

void CheckValues(TableFaults& faults, const TDPropValue& row) {
    // A blank cell can't be told from a written 0 here, so both are refused.
    const bool hasZero =
        row.atk() == 0 || row.atkAdd() == 0 || row.iAS() == 0 || row.buildTime() == 0 || row.deadTime() == 0;
    faults.Require(!hasZero, row, "a factor or a time is 0 or blank; -9999 leaves it unset");
}

void CheckFactory(TableFaults& faults, const TDBasement& factory) {
    faults.Require(factory.maxLv() <= kMostFactoryLevel, factory, "MaxLv must be at most {0}", kMostFactoryLevel);
    // Binds only the factory with the id 0; the others pass on the first test.
    faults.Require(factory.iD() != 0 || Pellam::BigInteger(factory.unlockPrice()) <= kMostFirstUnlockPrice, factory,
                   "the tutorial can pay at most {0} for the first factory", kMostFirstUnlockPrice);
    for (const int item : {factory.weaponId(), factory.accessoriesId(), factory.clothesId()}) {
        faults.Require(TDPropBaseTable::Find(item)->factoryId() == factory.iD(), factory,
                       "item {0} belongs to another factory", item);
    }
}

// Called only for a day whose pool can really draw "any weapon", so other days may leave these
// columns empty.
void CheckWeaponPool(TableFaults& faults, const TDLevel& day) {
    faults.Require(HasWeight(day.weaponPoolDic(), &TDLevel::WeaponPoolItem::weight) &&
                       HasWeight(day.weaponStarDic(), &TDLevel::WeaponStarItem::weight),
                   day, "WeaponPool and WeaponStar need weight");
    for (const auto& weapon : day.weaponPoolDic()) {
        faults.Require(IsBattleWeapon(weapon.iD) && weapon.count > 0, day,
                       "WeaponPool must give battle weapons, not {0} of {1}", weapon.count, weapon.iD);
    }
    for (const auto& star : day.weaponStarDic())
        faults.Require(IsStar(star.star), day, "there is no star {0}", star.star);
}

void CheckDay(TableFaults& faults, const TDLevel& day) {
    faults.Require(IsQuality(day.quality()), day, "Quality must be 1 to 3");
    for (const auto& drop : day.fixedFallDic()) {
        faults.Require((IsCurrency(drop.iD) || IsBattleWeapon(drop.iD)) && drop.count > 0 && IsStar(drop.star), day,
                       "FixedFall must give currencies or battle weapons, with a count and a star");
    }

    const int fixed = static_cast<int>(day.fixedFallDic().size());
    int most = fixed;
    faults.Require(HasWeight(day.fallCntDic(), &TDLevel::FallCntItem::weight), day, "FallCnt needs weight");
    // An outcome's iD is a number of rewards, and the fixed drops count even when it is lower.
    // With 2 fixed drops, outcomes 1 and 4 give 2 and 4 rewards. Outcomes without weight can't
    // come up and are passed over.
    for (const auto& outcome : day.fallCntDic()) {
        if (outcome.weight <= 0) continue;
        const int rewards = std::max(outcome.iD, fixed);
        faults.Require(rewards >= 1 && rewards <= kMostRewards, day, "a victory must give 1 to {0} rewards, not {1}",
                       kMostRewards, rewards);
        most = std::max(most, rewards);
    }
    // No outcome goes beyond the fixed drops, so the pool isn't needed and may be blank. Outcomes
    // 1 and 2 with 2 fixed drops end here; an outcome of 4 would need the pool for two more.
    if (most == fixed) return;

    faults.Require(HasWeight(day.fallPoolDic(), &PoolItem::weight), day, "FallPool needs weight");
    for (const PoolItem& entry : day.fallPoolDic()) {
        faults.Require(entry.calType == PoolItem::kAsWritten || entry.calType == PoolItem::kTimesBattleCoin, day,
                       "a count kind must be 0 or 1");
        if (entry.iD != PoolItem::kAnyWeapon) {
            faults.Require((IsCurrency(entry.iD) || IsBattleWeapon(entry.iD)) && entry.count > 0, day,
                           "FallPool must give currencies or battle weapons, with a count");
        } else if (entry.weight > 0) {
            CheckWeaponPool(faults, day);
        }
    }
}

void CheckFirstDragonDay(TableFaults& faults) {
    const auto day = TDLevelTable::Find(kFirstDragonDay);
    if (!faults.RequireOf<TDLevel>(day != nullptr, "the tutorial needs day {0}", kFirstDragonDay)) return;
    const auto damagePerSecond = [](int id) {
        const auto weapon = TDPlayerWeaponTable::Find(id);
        // The values row at id + 1 is that of star 1, whatever star the drop has. An atk of 10, a
        // factor of 1.2 and an iAS of 0.5 give 10 x 1.2 / 0.5 = 24.
        return weapon->atk() * TDPropValueTable::Find(id + 1)->atk() / weapon->iAS();
    };
    const bool dropsBetterWeapon = std::ranges::any_of(day->fixedFallDic(), [&](const auto& drop) {
        // The order matters: a currency among the drops stops at the first test and never reaches
        // the weapon lookup. A weapon that only equals the starter isn't enough.
        return IsBattleWeapon(drop.iD) && damagePerSecond(drop.iD) > damagePerSecond(Define::STARTER_WEAPON_ID);
    });
    faults.Require(day->isBoss() && dropsBetterWeapon, *day,
                   "the tutorial needs a dragon on this day, and a weapon stronger than the starter in FixedFall");
}

void CheckEnemy(TableFaults& faults, const TDEnemy& enemy) {
    faults.Require(enemy.atkCd() > enemy.atkAnimTime(), enemy, "AtkCd must exceed AtkAnimTime");
    // Dragons are the enemies that throw, and only a boss's death wins a day.
    faults.Require(enemy.isBoss() == !enemy.effect().empty(), enemy,
                   "a dragon needs both IsBoss and an Effect, and other enemies neither");
}

void CheckBox(TableFaults& faults, const TDGameStore& box) {
    faults.Require(box.itemMaxAdNum() >= 1, box, "ItemMaxAdNum must be at least 1, or the box can never be opened");
    faults.Require(box.isAdItem() == 1 ? box.cDTime() == 0 : box.price() > 0, box,
                   "the daily ad box needs CDTime 0, and any other a Price");
    std::vector<StarPR> stars;
    // A value that can't be parsed becomes an empty list, so that it ends in the row's ordinary
    // fault below and not in an exception that stops the other checks.
    try {
        TDGameStoreTable::ParsePRData(box, stars);
    } catch (const Pellam::TableFormatError&) {
        stars.clear();
    }
    // The count catches leftovers: "1,70,2,30" has 4 pieces and 2 stars, but "1,70,2" has 3
    // pieces, which no number of pairs can match.
    faults.Require(stars.size() * 2 == Base::Split(box.starPR(), ',').size() && HasWeight(stars, &StarPR::weight) &&
                       std::ranges::all_of(stars, IsStar, &StarPR::star),
                   box, "StarPR must be pairs of a star and a weight");
}

void CheckStore(TableFaults& faults) {
    std::set<int> boxQualities;
    for (const auto& offer : TDGameStoreTable::dataList()) {
        faults.Require(IsQuality(offer->productQuality()), *offer, "ProductQuality must be 1 to 3");
        if (offer->productType() == TDGameStore::kBox) {
            // Insert reports false for a quality that is already in the set. Only boxes are
            // entered, so coin packs may share one.
            faults.Require(boxQualities.insert(offer->productQuality()).second, *offer,
                           "there is already a box of this quality");
            CheckBox(faults, *offer);
        } else {
            faults.Require(offer->productType() == TDGameStore::kCoinPack && offer->price() > 0, *offer,
                           "an offer is a box, or a coin pack with a Price");
        }
    }
}

// The first target is read whatever the type, so the list mustn't be empty; the second is read
// only after the size is checked. With 30 days in the table, a ClearanceDays target may be 29 at
// most. A type without a case ends in false.
bool CanBeDone(const TDTask& task) {
    const std::vector<int>& target = task.taskTargetLst();
    const auto factory = TDBasementTable::Find(target[0]);
    switch (task.type()) {
        case Define::TaskType::UpgradeFactoryLv: return factory && target.size() == 2 && target[1] <= factory->maxLv();
        case Define::TaskType::UpgradeHeroLv: return true;
        case Define::TaskType::UnlockGunFactory: return factory != nullptr;
        // The last day is never left behind.
        case Define::TaskType::ClearanceDays: return target[0] < TDLevelTable::count();
    }
    return false;
}

void CheckTasks(TableFaults& faults) {
    faults.RequireDense(TDTaskTable::dataList(), 0);
    for (const auto& task : TDTaskTable::dataList()) {
        faults.Require(CanBeDone(*task), *task, "this task can never be done");
        // Relies on the order of the RewardType values: all from FixedCoin to Diamond are
        // accepted.
        faults.Require(task->rewardType() >= Define::RewardType::FixedCoin &&
                           task->rewardType() <= Define::RewardType::Diamond && task->value() > 0,
                       *task, "the task has no reward");
    }
}

void CheckGrowth(TableFaults& faults) {
    for (const char* key :
         {"weapon_price", "player_exp", "idle_price", "idle_coin_1", "idle_hp_1", "idle_hp_boss", "fps_coin_1"}) {
        const TDDataValue& base = *TDDataValueTable::Find(key);
        faults.Require(base.value() >= kLeastGrowth && base.value() <= kMostGrowth, base,
                       "a growth base must lie between {0} and {1}", kLeastGrowth, kMostGrowth);
    }
    const TDDataValue& stageFactor = *TDDataValueTable::Find("idle_atk");
    // With 1.5 the powers 1, 1.5 and 2.25 would be cut to 1, 1 and 2, while those of 2 are whole
    // already. Floating point holds 2 exactly, so == works here.
    faults.Require(stageFactor.value() == 2, stageFactor,
                   "idle_atk must be 2, since its powers are cut to whole numbers");
}

void CheckTutorial(TableFaults& faults) {
    // INVALID_ID marks that there is no such step, and any other id must have a row. Whether the
    // steps form one chain isn't looked at.
    const auto isStep = [](int id) { return id == Define::INVALID_ID || TDTestGuideConfigTable::Find(id); };
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        faults.Require(isStep(step->lastID()) && isStep(step->finishID()), *step,
                       "LastID and FinishID must be steps, or -1");
    }
}

}  // namespace

void CheckDesignRules(TableFaults& faults) {
    for (const auto& item : TDPropBaseTable::dataList()) CheckItem(faults, *item);
    for (const auto& values : TDPropValueTable::dataList()) CheckValues(faults, *values);
    for (const auto& factory : TDBasementTable::dataList()) CheckFactory(faults, *factory);
    for (const auto& day : TDLevelTable::dataList()) CheckDay(faults, *day);
    CheckFirstDragonDay(faults);
    for (const auto& enemy : TDEnemyTable::dataList()) CheckEnemy(faults, *enemy);
    CheckStore(faults);
    CheckTasks(faults);
    CheckGrowth(faults);
    CheckTutorial(faults);
    // The enum is the list to meet, so a tab added to HomeBottom is reported until the table has a
    // row with its name.
    for (const auto& tab : EnumNames(Define::HomeBottom{})) {
        faults.RequireOf<TDHomeBottom>(TDHomeBottomTable::Find(tab.name) != nullptr, "the tab {0} has no row",
                                       tab.name);
    }
}

}  // namespace Pack
