#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pellam/tables/DataStreamReader.h"
#include "pellam/tables/TableMetaData.h"

// The pattern of every data table, written once. A table is its columns and its own look-ups. A row lists each column
// once, as COLUMN(type of the member, name of the accessor, name of the column in the file); the macros below make
// from that list the accessors, the members (m_ and the column's name) and the entries of Columns():
//
//     #define TD_GUIDE_COLUMNS(COLUMN) COLUMN(int, iD, Id) COLUMN(std::string, trigger, Trigger)
//
//     class TDGuide : public TTableRow<TDGuide> {
//     public:
//         static constexpr TableSpec kTable{.rowName = "TDGuide", .fileName = "guide"};
//         static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TD_GUIDE_COLUMNS)}; }
//         PELLAM_COLUMN_ACCESSORS(TD_GUIDE_COLUMNS)
//
//         int key() const { return m_Id; }  // An int or a const std::string&.
//         void Reset();                     // Optional: derives values from the cells just read. May throw.
//
//     private:
//         PELLAM_COLUMN_MEMBERS(TD_GUIDE_COLUMNS)
//     };
//
//     class TDGuideTable : public TTable<TDGuide> {};
//
// Values that live on after the row (a weapon's combat values) go into a base class of the row that lists its own
// columns the same way, and whose entries the row's Columns() takes in. Macros are used because no template can give a
// member or an accessor its name.

namespace Pellam {

enum class MissedLookup { Warning, Error, Silent };

// What sets one table apart from the others, besides its columns.
struct TableSpec {
    std::string_view rowName;
    // Without folder or extension.
    std::string_view fileName;
    MissedLookup miss = MissedLookup::Warning;
    // A column without which no row can be read; empty for none.
    std::string_view requiredColumn = {};
    // The name that the duplicate-key message gives, where it isn't the row name followed by "Table".
    std::string_view tableName = {};

    void LogDuplicate(std::string_view key) const;
    void LogDuplicate(int key) const { LogDuplicate(std::to_string(key)); }
    void LogMiss(std::string_view key) const;
    void LogMiss(int key) const { LogMiss(std::to_string(key)); }
    void LogParsed() const;
    void LogRefused(std::string_view reason) const;
    // Throws TableFormatError when the file has data but not the required column.
    void CheckColumns(const DataStreamReader& reader) const;
};

class TableRow;

// What an accessor of a column gives: a number by value, a text by reference.
template <class Value>
using ColumnValue = std::conditional_t<std::is_scalar_v<Value>, Value, const Value&>;

// Reads the reader's next cell into `value`.
template <class Value>
void ReadCell(DataStreamReader& reader, Value& value) {
    if constexpr (std::is_same_v<Value, int>) {
        value = reader.ReadInt();
    } else if constexpr (std::is_same_v<Value, float>) {
        value = reader.ReadFloat();
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(reader.ReadInt());
    } else {
        static_assert(std::is_same_v<Value, std::string>,
                      "A column holds an int, a float, a bool, an enum or a string");
        value = reader.ReadString();
    }
}

// A column of the file and how a row takes it. The member's type, not the file's type row, decides the reading. Rows
// make theirs with TTableRow::Column, which PELLAM_COLUMN_ENTRIES calls.
struct TableColumn {
    std::string_view name;
    std::function<void(TableRow& row, DataStreamReader& reader)> read;
};
using TableColumns = std::vector<TableColumn>;

// The part of a row class that doesn't depend on its type. Derive from TTableRow.
class TableRow {
public:
    // The line of the file that the row came from, counted from 1; 0 for a row made in code.
    int sourceLine() const { return m_SourceLine; }
    void Reset() {}

protected:
    static FieldHeadIndex NumberColumns(const TableColumns& columns);
    void ReadColumns(const TableColumns& columns, DataStreamReader& reader, const std::vector<int>& fieldIndex);

private:
    int m_SourceLine = 0;
};

template <class Row>
class TTableRow : public TableRow {
public:
    using RowType = Row;

    // The column `name`, read into `field`: a member of the row or of one of its bases.
    template <class Owner, class Value>
    static TableColumn Column(std::string_view name, Value Owner::*field) {
        static_assert(std::is_base_of_v<Owner, Row>);
        return {name,
                [field](TableRow& row, DataStreamReader& reader) { ReadCell(reader, static_cast<Row&>(row).*field); }};
    }

    static FieldHeadIndex GetFieldHeadIndex() { return NumberColumns(Row::Columns()); }

    // Reads the reader's current row. `fieldIndex` comes from DataStreamReader::GetFieldIndex.
    void ReadRow(DataStreamReader& reader, const std::vector<int>& fieldIndex) {
        static const TableColumns columns = Row::Columns();
        ReadColumns(columns, reader, fieldIndex);
    }
};

// The rows of one table file, by key and in file order. It stands alone, so a file can be read and judged (by the
// packer, or before a download is accepted) without touching the live table.
template <class Row>
class TableContent {
public:
    using RowPtr = std::shared_ptr<const Row>;
    static constexpr bool kHasIntKey = std::is_same_v<decltype(std::declval<const Row&>().key()), int>;
    using Key = std::conditional_t<kHasIntKey, int, std::string_view>;

    // Adds the file's rows. Throws on a malformed file or a row whose Reset throws; the rows up to there stay.
    void Read(TableText fileData) {
        DataStreamReader reader(fileData);
        const int rowCount = reader.GetRowCount();
        Row::kTable.CheckColumns(reader);
        const std::vector<int> fieldIndex = reader.GetFieldIndex(Row::GetFieldHeadIndex());
        for (int i = 0; i < rowCount; ++i) {
            const auto row = std::make_shared<Row>();
            row->ReadRow(reader, fieldIndex);
            Add(row);
            row->Reset();
        }
        m_IsComplete = true;
    }

    // The first row with a key wins; a later one is logged and dropped.
    void Add(RowPtr row) {
        if (m_Cache.try_emplace(row->key(), row).second) {
            m_List.push_back(std::move(row));
        } else {
            Row::kTable.LogDuplicate(row->key());
        }
    }

    RowPtr Find(Key key) const {
        const auto found = m_Cache.find(key);
        return found == m_Cache.end() ? nullptr : found->second;
    }

    const std::vector<RowPtr>& rows() const { return m_List; }
    // Whether a file was read to its end.
    bool isComplete() const { return m_IsComplete; }

private:
    std::map<std::conditional_t<kHasIntKey, int, std::string>, RowPtr, std::less<>> m_Cache;
    std::vector<RowPtr> m_List;
    bool m_IsComplete = false;
};

// The process-wide table of one row class. Parse may run on a table worker; all else is for the main thread, where the
// content is also replaced. A row that is held stays valid through a reload; a reference to dataList() does not.
template <class Row>
class TTable {
public:
    using Content = TableContent<Row>;
    using RowPtr = std::shared_ptr<const Row>;
    using Key = typename Content::Key;

    static TDTableMetaData metaData() { return {&Parse, std::string(Row::kTable.fileName)}; }
    static int count() { return static_cast<int>(dataList().size()); }
    static const std::vector<RowPtr>& dataList() { return s_Content.rows(); }
    static const Content& content() { return s_Content; }
    // False before the first parse and after one that failed.
    static bool isComplete() { return s_Content.isComplete(); }

    // Logs a miss as the table's spec says.
    static RowPtr GetData(Key key) {
        RowPtr row = Find(key);
        if (!row) Row::kTable.LogMiss(key);
        return row;
    }
    // Never logs.
    static RowPtr Find(Key key) { return s_Content.Find(key); }

    // Replaces the whole table. When it throws, the table holds the rows that came before the fault.
    static void Parse(TableText fileData) {
        Content parsed;
        try {
            parsed.Read(fileData);
        } catch (...) {
            Publish(std::move(parsed));
            throw;
        }
        Publish(std::move(parsed));
        Row::kTable.LogParsed();
    }
    static void Reload(TableText fileData) { Parse(fileData); }

    // Like Parse, for text from outside: a malformed file, or one that `accept` turns down, is logged and leaves the
    // table as it was.
    static bool TryParse(TableText fileData, const std::function<bool(const Content&)>& accept) {
        Content parsed;
        try {
            parsed.Read(fileData);
        } catch (const std::exception& error) {
            Row::kTable.LogRefused(error.what());
            return false;
        }
        if (!accept(parsed)) {
            Row::kTable.LogRefused("Rows are missing");
            return false;
        }
        Publish(std::move(parsed));
        Row::kTable.LogParsed();
        return true;
    }

    static void OnAddRow(RowPtr row) { s_Content.Add(std::move(row)); }
    // A hook for table classes to hide; parsing doesn't call it.
    static void CompleteRowAdd(const RowPtr& /*row*/) {}

protected:
    static void Publish(Content content) {
        TablePublisher::Publish([content = std::move(content)]() mutable { s_Content = std::move(content); });
    }

    // The rows that pass `test`, in file order.
    template <class Test>
    static std::vector<RowPtr> Select(Test test) {
        std::vector<RowPtr> selected;
        for (const RowPtr& row : dataList()) {
            if (test(*row)) selected.push_back(row);
        }
        return selected;
    }

private:
    static inline Content s_Content;
};

}  // namespace Pellam

// The three uses of a column list; see the top of this file.
#define PELLAM_COLUMN_ACCESSOR(Type, accessor, Name) \
    ::Pellam::ColumnValue<Type> accessor() const { return m_##Name; }
#define PELLAM_COLUMN_MEMBER(Type, accessor, Name) Type m_##Name{};
#define PELLAM_COLUMN_ENTRY(Type, accessor, Name) Column(#Name, &RowType::m_##Name),
#define PELLAM_COLUMN_ACCESSORS(LIST) LIST(PELLAM_COLUMN_ACCESSOR)
#define PELLAM_COLUMN_MEMBERS(LIST) LIST(PELLAM_COLUMN_MEMBER)
#define PELLAM_COLUMN_ENTRIES(LIST) LIST(PELLAM_COLUMN_ENTRY)
