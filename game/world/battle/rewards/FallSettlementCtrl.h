#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/Common.h"
#include "game/core/record/FallInfo.h"
#include "game/enums/Define.h"
#include "game/tables/TDLevel.h"

namespace Torvane::Game {

// Works out and pays what a battle has earned. It keeps nothing, so its caller must settle each battle only once.
class FallSettlementCtrl {
public:
    // A victory rolls the day's drops, grants them and moves on to the next day; the list has the most stars first.
    // A defeat grants coins for the kills. A drop that the table leaves undefined is logged and
    // left out.
    std::vector<FallInfo> FallSettlement(int mapLv, Define::LevelResult levelResult) const;
    // Flies the icons of the coins, diamonds and stamina from their cards, whose positions are in the same order, to
    // the top bar. It grants nothing, and passes over a reward that has no position.
    void FallConfirm(std::span<const FallInfo> fallInfoLst, std::span<const Vector3> fallPosLst) const;

    // The draws from a day's lists. One that is empty or weightless gives 0, or nothing.
    static int RandomFallCnt(int mapLv);
    static std::optional<TDLevel::FallPoolItem> RandomFallInfo(int mapLv);
    static std::optional<TDLevel::WeaponPoolItem> RandomWeaponInfo(int mapLv);
    static std::optional<int> RandomWeaponStar(int mapLv);
    // The most stars first. Equal ones may change places.
    static void SortByStar(std::vector<FallInfo>& list);

private:
    static void VictorySettlement(int mapLv, std::vector<FallInfo>& list);
    static void DefeatedSettlement(int mapLv, std::vector<FallInfo>& list);
    static std::optional<FallInfo> RandomReward(int mapLv);
};

}  // namespace Torvane::Game
