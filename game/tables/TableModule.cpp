/*
 * Queues the tables read at the start and replaces the language table later. ForEachPreLoadTable
 * is the one list behind both the queued metadata and the reported names, so a table added there
 * reaches both. Waking fills the TableConfig arrays and starts the read as a routine, whose
 * callback sets up the constants and raises the loaded flag. A language switch takes the same
 * course with a single table and ends in an event.
 */
#include "game/tables/TableModule.h"

#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/EnumReflection.h"
#include "pellam/kernel/actors/AbstractActor.h"
#include "pellam/tables/AdTables.h"
#include "pellam/tables/ConfigTables.h"
#include "pellam/tables/GuideTables.h"
#include "pellam/tables/TDConst.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/tables/TableMgr.h"

namespace Torvane::Game {

namespace {

// Calls `visit` with an object of each table class that the start reads, in the order they are read.
template <class Visit>
void ForEachPreLoadTable(Visit visit) {
    visit(TDConstTable());
    visit(TDLanguageTable());
    visit(TDGuideTable());
    visit(TDGuideStepTable());
    visit(TDSocialAdapterTable());
    visit(TDAdConfigTable());
    visit(TDAdPlacementTable());
    visit(TDAdNativeViewTable());
    visit(TDAppConfigTable());
    visit(TDRemoteConfigTable());
    visit(TDAdConfigApplovinMaxTable());
    ForEachGameTable(visit);
}

}  // namespace

void TableModule::InitPreLoadTableMetaData() {
    // Emptied first, so that a second call doesn't queue each table twice.
    TableConfig::preLoadTableArray.clear();
    ForEachPreLoadTable([](auto table) {
        // The texts are those of the player's language, where the package has a table of its own for it.
        if constexpr (std::is_same_v<decltype(table), TDLanguageTable>) {
            TableConfig::preLoadTableArray.push_back(TDLanguageTable::GetLanguageMetaData());
        } else {
            TableConfig::preLoadTableArray.push_back(table.metaData());
        }
    });
}

std::vector<std::string> TableModule::GetPreLoadTableNames() {
    std::vector<std::string> names;
    // The language table goes by its plain metaData() here, not by the player's language as in
    // InitPreLoadTableMetaData.
    ForEachPreLoadTable([&names](auto table) { names.push_back(table.metaData().tableName); });
    return names;
}

void TableModule::InitDelayLoadTableMetaData() { TableConfig::delayLoadTableArray.clear(); }

std::string TableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TableHelper::FormatTableName(rawName, key);
}

void TableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    InitDelayLoadTableMetaData();
    // Lowered before the routine starts, so that it can't overwrite the true that
    // OnTableLoadFinish sets.
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->PreReadAll({this, &TableModule::OnTableLoadFinish}));
}

void TableModule::OnTableLoadFinish() {
    using Names = EnumReflection<ConstType::SOUND_DEFAULT_BUTTON, ConstType::MAX>;
    std::vector<std::string_view> names;
    // The values run from 0 without gaps, so each name's index equals its enum value. MAX is
    // included: 0 to 8 gives nine names.
    for (int value = 0; value <= static_cast<int>(ConstType::MAX); ++value)
        names.push_back(Names::Name(ConstType(value)));
    TDConstTable::InitArrays(names);
    m_IsTableLoadFinish = true;
}

void TableModule::SwitchLanguage(std::string_view key) {
    const TDTableMetaData language{&TDLanguageTable::Parse, FormatTableName(TDLanguage::kTable.fileName, key)};
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->ReadAll({language}, {this, &TableModule::OnLanguageSwitchLoadFinish}));
}

void TableModule::OnLanguageSwitchLoadFinish() {
    // Raised before the event goes out, so a listener that asks isTableLoadFinish() gets true.
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    Events::Send<LanguageTableSwitchFinishEvent>();
}

}  // namespace Torvane::Game
