#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_GAME_STORE_COLUMNS(COLUMN)                                             \
    COLUMN(int, iD, ID)                                                                \
    COLUMN(std::string, name, Name)                                                    \
    /* A coin pack's caption. */                                                       \
    COLUMN(std::string, time, Time)                                                    \
    COLUMN(int, productType, ProductType)                                              \
    /* 1 normal, 2 super, 3 legend. */                                                 \
    COLUMN(int, productQuality, ProductQuality)                                        \
    /* A box's caption, and its pairs of star and weight. */                           \
    COLUMN(std::string, star, Star)                                                    \
    COLUMN(std::string, starPR, StarPR)                                                \
    /* In diamonds. */                                                                 \
    COLUMN(int, price, Price)                                                          \
    /* A coin pack's size, in seconds of income. */                                    \
    COLUMN(int, count, Count)                                                          \
    /* Openings a day. */                                                              \
    COLUMN(int, itemMaxAdNum, ItemMaxAdNum)                                            \
    /* Seconds from an opening until the box is free again. */                         \
    COLUMN(int, cDTime, CDTime)                                                        \
    COLUMN(std::string, iconRes, IconRes)                                              \
    COLUMN(std::string, iconResType, IconResType)                                      \
    /* 1 when an opening uses up one of the day's instead of starting the cooldown. */ \
    COLUMN(int, isAdItem, IsAdItem)

// One offer of the store: a box that draws an item, or a pack of coins.
class TDGameStore : public Pellam::TTableRow<TDGameStore> {
public:
    // Values of productType.
    static constexpr int kBox = 1;
    static constexpr int kCoinPack = 2;

    static constexpr Pellam::TableSpec kTable{.rowName = "TDGameStore", .fileName = "GameStore"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_GAME_STORE_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_GAME_STORE_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_GAME_STORE_COLUMNS)
};

// The chance of one star in a box.
struct StarPR {
    int star = 0;
    int weight = 0;
};

class TDGameStoreTable : public Pellam::TTable<TDGameStore> {
public:
    // Gathers the star weights of the three box qualities. The first box of a quality decides; one whose weights
    // can't be read is logged and has none.
    static void InitBoxStarPRDic();
    // Appends the row's complete pairs. Throws, appending none, when a piece isn't an integer.
    static void ParsePRData(const TDGameStore& row, std::vector<StarPR>& weights);

    static const std::vector<StarPR>& normalBoxPRDic() { return m_NormalBoxPRDic; }
    static const std::vector<StarPR>& superBoxPRDic() { return m_SuperBoxPRDic; }
    static const std::vector<StarPR>& legendBoxPRDic() { return m_LegendBoxPRDic; }

private:
    static inline std::vector<StarPR> m_NormalBoxPRDic;
    static inline std::vector<StarPR> m_SuperBoxPRDic;
    static inline std::vector<StarPR> m_LegendBoxPRDic;
};

}  // namespace Torvane::Game
