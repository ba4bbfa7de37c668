/*
 * Holds one number as four static counts in base 1000, highest tier first, with a copy in the
 * preferences. The calls on the whole total reload the counts first, so changes made by single
 * steps are lost there unless Save ran before.
 */
#include "reserve/game/core/MeasureUnitHelper.h"

#include <algorithm>
#include <string_view>

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/app/Prefs.h"

namespace Torvane::Game {
namespace {

constexpr int kScale = 1000;
// In the order of Tier, which indexes this array. Changing a key's text would orphan the count
// stored under it.
constexpr std::string_view kKeys[] = {"Bill_count_key", "mill_count_key", "thousand_count_key", "normal_count_key"};

}  // namespace

void MeasureUnitHelper::Init() {
    for (int tier = 0; tier < kTierCount; ++tier) s_Counts[tier] = Engine::Prefs::GetInt(kKeys[tier]);
}

void MeasureUnitHelper::Save() {
    for (int tier = 0; tier < kTierCount; ++tier) Engine::Prefs::SetInt(kKeys[tier], s_Counts[tier]);
}

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    Init();
    bool succeeded = AddCount(normal);
    // The &= doesn't short-circuit, so the higher tiers are still worked after a failure. The
    // static counts may then be half changed, but the preferences aren't, and the next Init
    // restores them.
    succeeded &= AddThousonudCount(KCount);
    succeeded &= AddMillCount(MCount);
    succeeded &= AddBillCount(BCount);
    if (succeeded) Save();
    return succeeded;
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    Init();
    const int wanted[] = {BCount, MCount, KCount, normal};
    // Compares from billions down, and the first tier that differs decides: 1 million beats 999
    // thousand and 999. Equal totals give true.
    return !std::ranges::lexicographical_compare(s_Counts, wanted);
}

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    return Describe(kBillions);
}

bool MeasureUnitHelper::Add(int tier, int amount) {
    // The sum is made in double, so it can't overflow an int before the conversion.
    const int total = Base::ToInt(static_cast<double>(s_Counts[tier]) + amount);
    // The top tier has nowhere to carry to, so it may grow past 999.
    if (tier == kBillions) {
        s_Counts[tier] = total;
        return total >= 0;
    }
    if (total < 0) {
        // Borrows only if some higher tier has something to give. With counts 0, 1, 0, 5, adding
        // -10 units gives -5, so units become 995; thousands then borrow too and become 999, and
        // millions drop to 0.
        if (std::all_of(s_Counts, s_Counts + tier, [](int count) { return count == 0; })) return false;
        s_Counts[tier] = total + kScale;
        return Add(tier - 1, -1);
    }
    // 999 + 5 = 1004 leaves 4 here and carries 1 to the next tier.
    s_Counts[tier] = total % kScale;
    return total < kScale || Add(tier - 1, 1);
}

std::string MeasureUnitHelper::Describe(int highestTier) {
    constexpr std::string_view kSuffixes = "BMK";
    for (int tier = highestTier; tier < kUnits; ++tier) {
        if (s_Counts[tier] == 0) continue;
        // Only the next tier down becomes decimals: 2 millions and 500 thousands make 2.5 with the
        // suffix M, and the units are dropped.
        const float amount = static_cast<float>(s_Counts[tier + 1]) / kScale + static_cast<float>(s_Counts[tier]);
        return Base::ToString(amount) + kSuffixes[tier];
    }
    return std::to_string(s_Counts[kUnits]);
}

}  // namespace Torvane::Game
