#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One achievement. The game ships none, so neither this table nor that of the types is ever loaded.
class TDAchievement : public Pellam::TTableRow<TDAchievement> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDAchievement", .fileName = "achievement"};
    static Pellam::TableColumns Columns();

    int key() const { return m_Id; }
    int id() const { return m_Id; }
    int group() const { return m_Group; }
    int rewardGold() const { return m_RewardGold; }
    const std::string& describe() const { return m_Describe; }
    int condition1() const { return m_Condition1; }
    int title() const { return m_Title; }
    int condition2() const { return m_Condition2; }

private:
    int m_Id = 0;
    int m_Group = 0;
    int m_RewardGold = 0;
    std::string m_Describe;
    int m_Condition1 = 0;
    int m_Title = 0;
    int m_Condition2 = 0;
};

class TDAchievementTable : public Pellam::TTable<TDAchievement> {};

// A kind of achievement.
class TDAchievementType : public Pellam::TTableRow<TDAchievementType> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDAchievementType", .fileName = "achievement_type"};
    static Pellam::TableColumns Columns();

    int key() const { return m_Id; }
    int id() const { return m_Id; }
    const std::string& process() const { return m_Process; }

private:
    int m_Id = 0;
    std::string m_Process;
};

class TDAchievementTypeTable : public Pellam::TTable<TDAchievementType> {};

}  // namespace Torvane::Game
