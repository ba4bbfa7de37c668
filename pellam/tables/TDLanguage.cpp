/*
 * Fills and serves the texts of the current language, from a file and, with cloud languages on,
 * from the cloud text store. GetLanguageMetaData picks the file and sends the request; a reply
 * waits for the running table batches, is then parsed aside and judged, and only after that
 * replaces the table and refreshes the labels.
 */
#include "pellam/tables/TDLanguage.h"

#include <ranges>

#include "base/Text.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/files/FileMgr.h"
#include "pellam/save/AppConfig.h"
#include "pellam/tables/I18Mgr.h"
#include "pellam/tables/TableMgr.h"

namespace Pellam {
namespace {

TDLanguageTable::CloudFetch s_CloudFetch;
std::function<void()> s_Relabel;

void AskCloud(std::string_view tableName, TDLanguageTable::CloudCallback onError) {
    // Without a fetch function neither callback runs, and the texts from the file stay.
    if (s_CloudFetch)
        s_CloudFetch(std::string(tableName) + ".txt", &TDLanguageTable::OnGetCloudTextSuccess, std::move(onError));
}

void TakeCloudText(const std::string& text) {
    // An error page can look like a table of one column, which would give every key the empty text.
    const bool isTaken = TDLanguageTable::TryParse(text, [](const TDLanguageTable::Content& content) {
        // One value with text is enough to accept the table. A table without rows is turned down
        // too, as any_of over nothing is false.
        return std::ranges::any_of(content.rows(), [](const auto& row) { return !row->value().empty(); });
    });
    if (!isTaken) return;
    // The new rows are live by now: this runs outside any collector, so TryParse has swapped them
    // in at once and listeners read the new texts.
    Events::Send<LanguageTableSwitchEvent>();
    TDLanguageTable::Relabel();
}

}  // namespace

void TDLanguage::ReadRow(DataStreamReader& reader, const std::vector<int>& /*fieldIndex*/) {
    for (int column; (column = reader.MoreFieldOnRow()) != -1;) {
        switch (column) {
            case 0: m_Id = reader.ReadString(); break;
            case 1: m_Value = Base::Replace(reader.ReadString(), "\\n", "\n"); break;
            default: reader.SkipField();
        }
    }
}

std::string TDLanguageTable::Get(std::string_view key) {
    if (!Helper::IsConfigStringValid(key)) return {};
    const RowPtr row = GetData(key);
    return row ? row->value() : std::string(key);
}

std::optional<std::string> TDLanguageTable::TryGet(std::string_view key) {
    const RowPtr row = Find(key);
    return row ? std::optional(row->value()) : std::nullopt;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    const std::string name = FormatTableName(TDLanguage::kTable.fileName, I18Mgr::S()->langugePrefix());
    if (AppConfig::S()->isCloudLanguage()) AskCloud(name, &OnGetCloudError);
    // With the prefix "fr" the name is "language_fr". If config/language_fr.txt doesn't exist, the
    // plain "language" file is read, though the cloud was still asked for the French one.
    if (FileMgr::S()->FileExists(TableHelper::GetTableFilePath(name))) return {&Parse, name};
    return metaData();
}

void TDLanguageTable::Parse(TableText fileData) {
    if (fileData) {
        TTable::Parse(fileData);
    } else {
        // It goes through Publish like a parsed table, so on a worker the emptying also waits for
        // the flush.
        Publish({});
    }
}

void TDLanguageTable::SetCloudFetch(CloudFetch fetch) { s_CloudFetch = std::move(fetch); }

void TDLanguageTable::SetRelabel(std::function<void()> relabel) { s_Relabel = std::move(relabel); }

void TDLanguageTable::Relabel() {
    if (s_Relabel) s_Relabel();
}

void TDLanguageTable::OnGetCloudTextSuccess(const std::string& msg) {
    // The file that was asked for at the same time must not land on top of it.
    TableMgr::S()->AfterRunningBatches([msg] { TakeCloudText(msg); });
}

void TDLanguageTable::OnGetCloudError(const std::string& /*msg*/) {
    // The handler given here does nothing, which ends the chain after this second request.
    AskCloud(TDLanguage::kTable.fileName, [](const std::string& /*msg*/) {});
}

void TDLanguageTable::DumppAllKey() {
    for (const RowPtr& row : dataList() | std::views::reverse) Log::i(row->id());
}

}  // namespace Pellam
