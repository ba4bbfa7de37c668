#pragma once

#include <string>

namespace Torvane::Game {

// Kept for a counter of the game's that has yet to be shown somewhere: nothing in the game counts with it so far.
//
// One large counter, kept in the preferences as billions, millions, thousands and units. Each amount given for a tier
// is less than 1000 in size, since a step carries or borrows only one of the next tier.
class MeasureUnitHelper {
public:
    static void Init();
    static void Save();

    // Adds to the stored total. False, and nothing is stored, when the total would fall below zero.
    static bool AddCount(int BCount, int MCount, int KCount, int normal);
    // Whether the stored total is at least that much.
    static bool CompareToTotal(int BCount, int MCount, int KCount, int normal);
    // The stored total in its highest tier, with the next tier as decimals: "1.234K".
    static std::string GetTotalCount();

    // The steps of those, which work on the counts that Init read.
    static bool AddCount(int index) { return Add(kUnits, index); }
    static bool AddThousonudCount(int index) { return Add(kThousands, index); }
    static bool AddMillCount(int index) { return Add(kMillions, index); }
    static bool AddBillCount(int index) { return Add(kBillions, index); }
    static std::string GetNoBillCount() { return Describe(kMillions); }
    static std::string GetNoMillCount() { return Describe(kThousands); }
    static std::string GetNoKillCount() { return Describe(kUnits); }

private:
    enum Tier { kBillions, kMillions, kThousands, kUnits, kTierCount };

    static bool Add(int tier, int amount);
    static std::string Describe(int highestTier);

    static inline int s_Counts[kTierCount] = {};
};

}  // namespace Torvane::Game
