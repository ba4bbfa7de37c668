#pragma once

#include <vector>

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/actors/AbstractCom.h"
#include "pellam/tables/TableMetaData.h"

namespace Pellam {

// The start-up module for tables: it reads the preload list when it wakes, and the language table again whenever the
// language changes.
class AbstractTableModule : public AbstractModule {
public:
    // False while the preload list or a new language is being read.
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    void ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback = {});
    // Reads the table of the current language, translates the screen and sends OnLanguageTableSwitchFinish.
    void SwitchLanguage();
    static std::string FormatTableName(std::string_view rawName, std::string_view key) {
        return TableHelper::FormatTableName(rawName, key);
    }

protected:
    void OnComAwake() override;
    // Runs when the preload list is in place, just before isTableLoadFinish turns true.
    virtual void OnTableLoadFinish() {}
    // Fills TableConfig.
    virtual void InitPreLoadTableMetaData() {}

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitch(const LanguageChangeEvent& /*event*/) { SwitchLanguage(); }
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
    Subscriptions m_Events;
};

}  // namespace Pellam
