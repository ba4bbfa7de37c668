/*
 * Describes the rows of two tables, each from one macro that lists its columns. A row class
 * expands its macro for the entries of Columns, for the accessors and for the members, so the
 * three can't drift apart. Both tables are keyed by m_Id.
 */
#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// The arguments are the type, the accessor's name and the column's name. The last also names the
// member: Id becomes m_Id, which key() returns.
#define TORVANE_ACHIEVEMENT_COLUMNS(COLUMN) \
    COLUMN(int, id, Id)                     \
    COLUMN(int, group, Group)               \
    COLUMN(int, rewardGold, RewardGold)     \
    COLUMN(std::string, describe, Describe) \
    COLUMN(int, condition1, Condition1)     \
    COLUMN(int, title, Title)               \
    COLUMN(int, condition2, Condition2)

// One achievement. The game ships none, so neither this table nor that of the types is ever loaded.
class TDAchievement : public Pellam::TTableRow<TDAchievement> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDAchievement", .fileName = "achievement"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_ACHIEVEMENT_COLUMNS)}; }

    int key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_ACHIEVEMENT_COLUMNS)

private:
    // Private, so code outside the row goes through the accessors.
    PELLAM_COLUMN_MEMBERS(TORVANE_ACHIEVEMENT_COLUMNS)
};

class TDAchievementTable : public Pellam::TTable<TDAchievement> {};

#define TORVANE_ACHIEVEMENT_TYPE_COLUMNS(COLUMN) \
    COLUMN(int, id, Id)                          \
    COLUMN(std::string, process, Process)

// A kind of achievement.
class TDAchievementType : public Pellam::TTableRow<TDAchievementType> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDAchievementType", .fileName = "achievement_type"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_ACHIEVEMENT_TYPE_COLUMNS)}; }

    int key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_ACHIEVEMENT_TYPE_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_ACHIEVEMENT_TYPE_COLUMNS)
};

// Adds nothing to the template but a name of its own.
class TDAchievementTypeTable : public Pellam::TTable<TDAchievementType> {};

}  // namespace Torvane::Game
