#pragma once

#include <functional>
#include <optional>

#include "base/Format.h"
#include "pellam/tables/Table.h"

namespace Pellam {

// One text of the current language. The file's first two columns are taken by position, whatever their names.
class TDLanguage : public TTableRow<TDLanguage> {
public:
    static constexpr TableSpec kTable{.rowName = "TDLanguage", .fileName = "language"};
    static TableColumns Columns() { return {}; }

    const std::string& key() const { return m_Id; }
    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }

    void ReadRow(DataStreamReader& reader, const std::vector<int>& fieldIndex);

private:
    std::string m_Id;
    std::string m_Value;
};

// The texts of the current language, from "language_<prefix>" where there is such a file and else from "language".
class TDLanguageTable : public TTable<TDLanguage> {
public:
    // Asks the cloud text store for a file. One of the two callbacks runs later, on the main thread.
    using CloudCallback = std::function<void(const std::string&)>;
    using CloudFetch = std::function<void(const std::string& fileName, CloudCallback success, CloudCallback error)>;

    // A missing key is logged and shows as itself. An empty key, "-1" or a null word gives the empty text.
    static std::string Get(std::string_view key);
    template <class... Values>
    static std::string GetFormat(std::string_view key, const Values&... args) {
        return Base::Format(Get(key), args...);
    }
    static std::optional<std::string> TryGet(std::string_view key);

    static TDTableMetaData metaData() { return {&Parse, std::string(TDLanguage::kTable.fileName)}; }
    // The file to read for the current language. With cloud languages on, it also asks the store for that file.
    static TDTableMetaData GetLanguageMetaData();
    static std::string FormatTableName(std::string_view rawName, std::string_view key) {
        return TableHelper::FormatTableName(rawName, key);
    }

    // Unlike other tables, this one takes a missing file quietly and is then empty.
    static void Parse(TableText fileData);
    static void Reload(TableText fileData) { Parse(fileData); }

    // The SDK layer hands in its cloud text store. Without one, only files are read.
    static void SetCloudFetch(CloudFetch fetch);
    // The labels that show these texts are the UI's, which is built on the tables, so the UI hands in what fills them
    // again. Relabel runs it once the texts have changed; without one it does nothing.
    static void SetRelabel(std::function<void()> relabel);
    static void Relabel();
    // Replaces the table, unless the text is empty or malformed.
    static void OnGetCloudTextSuccess(const std::string& msg);
    // Asks once more, for the default language.
    static void OnGetCloudError(const std::string& msg);

    static void DumppAllKey();
};

}  // namespace Pellam
