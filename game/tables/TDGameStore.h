#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One offer of the store: a box that draws an item, or a pack of coins.
class TDGameStore : public Pellam::TTableRow<TDGameStore> {
public:
    // Values of productType.
    static constexpr int kBox = 1;
    static constexpr int kCoinPack = 2;

    static constexpr Pellam::TableSpec kTable{.rowName = "TDGameStore", .fileName = "GameStore"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // A coin pack's caption.
    const std::string& time() const { return m_Time; }
    int productType() const { return m_ProductType; }
    // 1 normal, 2 super, 3 legend.
    int productQuality() const { return m_ProductQuality; }
    // A box's caption, and its pairs of star and weight.
    const std::string& star() const { return m_Star; }
    const std::string& starPR() const { return m_StarPR; }
    // In diamonds.
    int price() const { return m_Price; }
    // A coin pack's size, in seconds of income.
    int count() const { return m_Count; }
    // Openings a day.
    int itemMaxAdNum() const { return m_ItemMaxAdNum; }
    // Seconds from an opening until the box is free again.
    int cDTime() const { return m_CDTime; }
    const std::string& iconRes() const { return m_IconRes; }
    const std::string& iconResType() const { return m_IconResType; }
    // 1 when an opening uses up one of the day's instead of starting the cooldown.
    int isAdItem() const { return m_IsAdItem; }

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Time;
    int m_ProductType = 0;
    int m_ProductQuality = 0;
    std::string m_Star;
    std::string m_StarPR;
    int m_Price = 0;
    int m_Count = 0;
    int m_ItemMaxAdNum = 0;
    int m_CDTime = 0;
    std::string m_IconRes;
    std::string m_IconResType;
    int m_IsAdItem = 0;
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
