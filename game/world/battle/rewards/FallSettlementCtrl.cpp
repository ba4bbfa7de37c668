/*
 * Turns the result of a battle into rewards, pays them into the player's stock and later sends
 * their icons flying. FallSettlement picks the path by result, and either path fills the one list
 * that is granted, saved and returned for the cards. A victory lists the day's fixed drops, tops
 * them up with weighted draws, sorts, grants and only then moves the day on. The random part goes
 * in stages: how many, which entry, and for a weapon also which one and with how many stars.
 */
#include "game/world/battle/rewards/FallSettlementCtrl.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/economy/WeightedDraw.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/tables/TDPropBase.h"
#include "game/world/shared/WorldOverlay.h"
#include "pellam/kernel/Log.h"

namespace Torvane::Game {
namespace {

using Define::PropType;

// A defeat pays for this many kills, however few there were.
constexpr int kFewestPaidKills = 5;

// The rows of the currencies have their types as ids.
constexpr int IdOf(PropType currency) { return static_cast<int>(currency); }

// Never returns null, so callers use the row unchecked. An unknown day throws here, which in a
// victory is before anything has been granted.
std::shared_ptr<const TDLevel> RowOf(int day) {
    if (auto row = TDLevelTable::GetData(day)) return row;
    throw std::out_of_range(Format("There is no day {0}", day));
}

// Hands out a copy, not a pointer into the list: callers pass a list from a row that they hold
// only for that one statement.
template <class Entry>
std::optional<Entry> RandomByWeight(const std::vector<Entry>& entries) {
    const Entry* drawn = DrawByWeight(entries, &Entry::weight);
    return drawn ? std::optional(*drawn) : std::nullopt;
}

// Gives back nullopt so that a caller can log and leave in a single return.
std::nullopt_t SkipReward(int day, std::string_view reason) {
    Log::e("A reward of day {0} is left out: {1}", day, reason);
    return std::nullopt;
}

// Writes haveProp into the reward, so it has to be given the list's own element and not a copy. An
// id without a row goes the way of ordinary props.
void Grant(FallInfo& reward) {
    const auto item = TDPropBaseTable::Find(reward.iD);
    if (item && item->type() == PropType::Weapon) {
        reward.haveProp = !PropMgr::S()->AddWeaponById(reward.iD, reward.count, reward.star);
    } else {
        // The top bar learns of it when the rewards are collected.
        PropMgr::S()->AddPropById(reward.iD, reward.count, reward.star, false);
    }
}

}  // namespace

// A result that is neither victory nor defeat gives an empty list, but still saves.
std::vector<FallInfo> FallSettlementCtrl::FallSettlement(int mapLv, Define::LevelResult levelResult) const {
    std::vector<FallInfo> list;
    if (levelResult == Define::LevelResult::Victory) VictorySettlement(mapLv, list);
    if (levelResult == Define::LevelResult::Defeated) DefeatedSettlement(mapLv, list);
    // What the battle paid, and the day that it won, are on disk before the cards are shown: a crash or a kill in
    // the minute up to the next timed save would otherwise take them back.
    PlayerInfoMgr::Save();
    return list;
}

void FallSettlementCtrl::VictorySettlement(int mapLv, std::vector<FallInfo>& list) {
    const std::shared_ptr<const TDLevel> day = RowOf(mapLv);
    for (const TDLevel::FixedDropItem& fixed : day->fixedFallDic()) {
        list.push_back({.iD = fixed.iD, .star = fixed.star, .count = fixed.count});
    }
    // The total counts the fixed drops too. With 3 fixed and a total of 5 there are two draws;
    // with a total of 2 there are none, and all 3 fixed ones stay.
    const int total = RandomFallCnt(mapLv);
    // A draw that yields nothing still uses up its turn, so the list can end up shorter than the
    // total.
    for (auto i = std::ssize(list); i < total; ++i) {
        if (const std::optional<FallInfo> reward = RandomReward(mapLv)) list.push_back(*reward);
    }
    SortByStar(list);
    for (FallInfo& reward : list) Grant(reward);
    PlayerInfoMgr::data()->AddMapLvl();
}

void FallSettlementCtrl::DefeatedSettlement(int mapLv, std::vector<FallInfo>& list) {
    // 3 kills are paid as 5, and 12 as 12.
    const int kills = std::max(FpsBattleData::S()->deadEnemyCount, kFewestPaidKills);
    list.push_back({.iD = IdOf(PropType::Coin), .count = ValueExtensions::ShootBattleCoin(mapLv, false) * kills});
    Grant(list.back());
}

std::optional<FallInfo> FallSettlementCtrl::RandomReward(int mapLv) {
    using Entry = TDLevel::FallPoolItem;
    const std::optional<Entry> entry = RandomFallInfo(mapLv);
    if (!entry) return SkipReward(mapLv, "FallPool has nothing to draw");

    // Checked ahead of the weapon branch, so an unknown kind rejects a weapon entry as well,
    // although a weapon's count does not depend on it.
    if (entry->calType != Entry::kAsWritten && entry->calType != Entry::kTimesBattleCoin) {
        return SkipReward(mapLv, Format("FallPool has the unknown count kind {0}", entry->calType));
    }
    if (entry->iD != Entry::kAnyWeapon) {
        // A count of 3 stays 3 as written; if the day's battle coin is 40, the other kind makes it
        // 120.
        const BigInteger unit =
            entry->calType == Entry::kAsWritten ? 1 : ValueExtensions::ShootBattleCoin(mapLv, false);
        return FallInfo{.iD = entry->iD, .count = entry->count * unit};
    }

    const std::optional<TDLevel::WeaponPoolItem> weapon = RandomWeaponInfo(mapLv);
    if (!weapon) return SkipReward(mapLv, "WeaponPool has nothing to draw");
    const std::optional<int> star = RandomWeaponStar(mapLv);
    if (!star) return SkipReward(mapLv, "WeaponStar has nothing to draw");
    // The count comes from the weapon pool; the one in the drawn fall entry plays no part here.
    return FallInfo{.iD = weapon->iD, .star = *star, .count = weapon->count};
}

// 0 leaves a victory with its fixed drops alone.
int FallSettlementCtrl::RandomFallCnt(int mapLv) {
    const auto entry = RandomByWeight(RowOf(mapLv)->fallCntDic());
    return entry ? entry->iD : 0;
}

std::optional<TDLevel::FallPoolItem> FallSettlementCtrl::RandomFallInfo(int mapLv) {
    return RandomByWeight(RowOf(mapLv)->fallPoolDic());
}

std::optional<TDLevel::WeaponPoolItem> FallSettlementCtrl::RandomWeaponInfo(int mapLv) {
    return RandomByWeight(RowOf(mapLv)->weaponPoolDic());
}

std::optional<int> FallSettlementCtrl::RandomWeaponStar(int mapLv) {
    const auto entry = RandomByWeight(RowOf(mapLv)->weaponStarDic());
    return entry ? std::optional(entry->star) : std::nullopt;
}

// After each outer pass, place i holds the most stars of what is left: 1, 3, 2 becomes 3, 1, 2 and
// then 3, 2, 1.
void FallSettlementCtrl::SortByStar(std::vector<FallInfo>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].star < list[j].star) std::swap(list[i], list[j]);
        }
    }
}

void FallSettlementCtrl::FallConfirm(std::span<const FallInfo> fallInfoLst, std::span<const Vector3> fallPosLst) const {
    const Handle<WorldOverlay> ui = WorldOverlay::S();
    // Reward and position are paired by index, so the list must not be reordered after the cards
    // are laid out. Without an overlay nothing flies.
    for (std::size_t i = 0; ui && i < std::min(fallInfoLst.size(), fallPosLst.size()); ++i) {
        if (fallInfoLst[i].count <= 0) continue;
        // Other ids, such as weapons, match no case and fly no icon.
        switch (fallInfoLst[i].iD) {
            case IdOf(PropType::Coin): ui->AllocateCoinUIRandomLow(fallPosLst[i]); break;
            case IdOf(PropType::Diamond): ui->AllocateDiamondUIRandomLow(fallPosLst[i]); break;
            case IdOf(PropType::Stamina): ui->AllocateStrengthUIRandomLow(fallPosLst[i]); break;
        }
    }
}

}  // namespace Torvane::Game
