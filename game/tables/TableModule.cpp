#include "game/tables/TableModule.h"

#include "game/core/EventID.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/EnumReflection.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/actors/AbstractActor.h"
#include "pellam/tables/AdTables.h"
#include "pellam/tables/ConfigTables.h"
#include "pellam/tables/GuideTables.h"
#include "pellam/tables/TDConst.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/tables/TableMgr.h"

namespace Torvane::Game {

void TableModule::InitPreLoadTableMetaData() {
    TableConfig::preLoadTableArray = {
        TDConstTable::metaData(),        TDLanguageTable::GetLanguageMetaData(), TDGuideTable::metaData(),
        TDGuideStepTable::metaData(),    TDSocialAdapterTable::metaData(),       TDAdConfigTable::metaData(),
        TDAdPlacementTable::metaData(),  TDAdNativeViewTable::metaData(),        TDAppConfigTable::metaData(),
        TDRemoteConfigTable::metaData(), TDAdConfigApplovinMaxTable::metaData(),
    };
    ForEachGameTable([](auto table) { TableConfig::preLoadTableArray.push_back(table.metaData()); });
}

void TableModule::InitDelayLoadTableMetaData() { TableConfig::delayLoadTableArray.clear(); }

std::string TableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TableHelper::FormatTableName(rawName, key);
}

void TableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    InitDelayLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S()->PreReadAll({this, &TableModule::OnTableLoadFinish}));
}

void TableModule::OnTableLoadFinish() {
    using Names = EnumReflection<ConstType::SOUND_DEFAULT_BUTTON, ConstType::MAX>;
    std::vector<std::string_view> names;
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
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    EventSystem::S()->Send(EventID::OnLanguageTableSwitchFinish);
}

}  // namespace Torvane::Game
