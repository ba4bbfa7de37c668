/*
 * Reads tables in routines on the owning actor and shows through one flag whether the start-up or
 * language read is done. Waking starts the preload; a language change clears the flag, reads the
 * language table again and then updates the labels.
 */
#include "pellam/tables/AbstractTableModule.h"

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/actors/AbstractActor.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/tables/TableMgr.h"

namespace Pellam {

void AbstractTableModule::OnComAwake() {
    // Fills the preload list, so it has to run before PreReadAll.
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->PreReadAll({this, &AbstractTableModule::HandleTableLoadFinish}));
    m_Events.Listen(this, &AbstractTableModule::OnLanguageSwitch);
}

void AbstractTableModule::HandleTableLoadFinish() {
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

// Leaves the flag alone; callers learn of the end through the callback.
void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback) {
    actor()->StartRoutine(TableMgr::S()->ReadAll(std::move(tables), std::move(callback)));
}

void AbstractTableModule::SwitchLanguage() {
    m_IsTableLoadFinish = false;
    ReloadTable({TDLanguageTable::GetLanguageMetaData()}, {this, &AbstractTableModule::OnLanguageSwitchLoadFinish});
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    // Labels change before the event goes out, so its listeners find them translated.
    TDLanguageTable::Relabel();
    Events::Send<LanguageTableSwitchEvent>();
}

}  // namespace Pellam
