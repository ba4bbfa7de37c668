/*
 * Gives a test the game's tables, record and events, either straight from the managers or by
 * booting and playing to the home screen. Shipped tables are handled as plain text, split into
 * rows of cells and joined again, so a test can read ids from them or swap a cell. Tutorial flags
 * and save files go in before the game starts, since they are what it finds then.
 */
#include "tests/support/GameTest.h"

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Text.h"
#include "engine/app/Prefs.h"
#include "game/tables/TableModule.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/tables/TableMgr.h"

namespace Testing {

using namespace Torvane::Game;

namespace {

// Column names stand in the third row, so the data begins at index 3.
constexpr size_t kNameLine = 2;

// The table must end with a line break: the piece after it is dropped, and without one the last
// real row would be lost.
std::vector<std::vector<std::string>> SplitTable(std::string_view table) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Base::Split(table, '\n')) rows.push_back(Base::Split(line, '\t'));
    rows.pop_back();
    return rows;
}

}  // namespace

void GameTest::LoadTables() {
    ResMgr::S()->InitResMgr();
    TableModule::InitPreLoadTableMetaData();
    TableMgr::S()->ReloadAll();
}

void GameTest::LoadRecord() {
    LoadTables();
    PlayerInfoMgr::Load();
}

void GameTest::BootToHome() {
    SkipTutorial();
    m_Driver.Boot();
    Play("until TopInfoPanel\ngone LoadingPanel");
}

void GameTest::WriteSave(std::string_view json) {
    ASSERT_TRUE(Base::WriteFileSafely(PlayerInfoMgr::dataFilePath(), CipherConfig::Load()->Encrypt(json)));
}

std::shared_ptr<GameData> GameTest::SavedRecord() {
    // Writes happen in the background, so reading before they finish could give an older record.
    Base::FileWriter::Shared().Wait();
    const auto saved =
        SerializeHelper::DeserializeJson<GameData>(PlayerInfoMgr::dataFilePath(), RecordFile::kEncrypted);
    if (!saved) return nullptr;
    // The copy shares the live record's dirty flag, which reading it must leave as it was.
    const std::shared_ptr<DataDirtyRecorder>& recorder = PlayerInfoMgr::dataDirtyRecorder();
    const bool wasDirty = recorder->GetIsDirty();
    saved->OnDataLoadFinish();
    recorder->SetIsDirty(wasDirty);
    return saved;
}

void GameTest::SkipTutorial() {
    const auto steps = SplitTable(ReadTable("TestGuideConfig"));
    for (size_t i = kNameLine + 1; i < steps.size(); ++i) Engine::Prefs::SetInt("test_guide_" + steps[i][0], 1);
}

const std::vector<Args>& GameTest::Heard(EventID id) {
    // Only the first call for an id registers a listener, as a second one would record each event
    // twice. The listener and the caller both hold a reference to the entry, which stays valid
    // because a std::map doesn't move its values when others are added.
    const auto [entry, isNew] = m_Heard.try_emplace(id);
    // The application outlives this fixture's members, and may send events as it ends.
    if (isNew)
        EventSystem::S()->Register(
            id, {&m_Listener, [&heard = entry->second](int, const Args& args) { heard.push_back(args); }});
    return entry->second;
}

std::string ReadTable(std::string_view name) {
    return Base::ReadFile(SourceFolder() / "content" / TableHelper::GetTableFilePath(name)).value();
}

std::string WithCell(std::string_view table, std::string_view row, std::string_view column, std::string_view value) {
    auto rows = SplitTable(table);
    const size_t columnIndex = std::ranges::find(rows[kNameLine], column) - rows[kNameLine].begin();
    const size_t rowIndex = std::ranges::find(rows, row, [](const auto& cells) { return cells[0]; }) - rows.begin();
    // An unknown row name gives the index just past the last row, and at() then throws instead of
    // changing the wrong cell.
    rows.at(rowIndex).at(columnIndex) = value;
    std::string text;
    // The line break after every row lets the result go through WithCell again for a second
    // change.
    for (const auto& cells : rows) text += Base::Join(cells, "\t") + "\n";
    return text;
}

}  // namespace Testing
