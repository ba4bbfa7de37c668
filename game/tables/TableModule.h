#pragma once

#include <string>
#include <vector>

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"

namespace Torvane::Game {

// The game's keys into the "const" table.
enum class ConstType {
    SOUND_DEFAULT_BUTTON,
    SOUND_MAINBGM,
    GAME_TIP_COST,
    SUPPLY_AD_REWARD_COINS,
    SOUND_GAIN_COIN,
    SOUND_CANCEL,
    DEFAULT_DAILY_COIN,
    DEFAULT_DAILY_DOUBLE,
    MAX
};

// Reads every table of the framework and of the game, on a worker, from the moment it is added to its actor.
class TableModule final : public AbstractModule {
public:
    static void InitPreLoadTableMetaData();
    // The file names of the tables that the start reads, each of which the package holds. Any thread.
    static std::vector<std::string> GetPreLoadTableNames();
    static void InitDelayLoadTableMetaData();
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

    // False while tables are being read.
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }
    // Reads the texts of the language with that prefix, and then sends OnLanguageTableSwitchFinish.
    void SwitchLanguage(std::string_view key);

private:
    void OnComAwake() override;
    void OnTableLoadFinish();
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

}  // namespace Torvane::Game
