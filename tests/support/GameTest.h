#pragma once

#include <map>

#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "tests/support/PlayTest.h"

namespace Testing {

// A PlayTest with two ways into the game, of which a test takes one.
class GameTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    // The quick way: the shipped tables and a record, with no scene, panel or manager started.
    static void LoadTables();
    static void LoadRecord();
    // The player's way, up to the home screen. The tutorial counts as done.
    void BootToHome();

    static Torvane::Game::GameData& Record() { return *Torvane::Game::PlayerInfoMgr::data(); }
    // Puts a save file in place, to be found by whichever way is taken.
    static void WriteSave(std::string_view json);
    // The record as a restart would read it, once every write asked for so far is on disk; null without one.
    static std::shared_ptr<Torvane::Game::GameData> SavedRecord();
    static void SkipTutorial();

    // The arguments of every such event since the first call for it.
    const std::vector<Base::Args>& Heard(Torvane::Game::EventID id);

private:
    std::map<Torvane::Game::EventID, std::vector<Base::Args>> m_Heard;
    Base::Tracked m_Listener;
};

// The text of a shipped table, and the same with one cell changed. Rows are named by their first cell.
std::string ReadTable(std::string_view name);
std::string WithCell(std::string_view table, std::string_view row, std::string_view column, std::string_view value);

}  // namespace Testing
