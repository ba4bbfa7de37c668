/*
 * Reads the game's text tables from a build more strictly than the game does, and reports each
 * fault found to the build. For each table the raw text is checked first, then parsed into the
 * game's table class, and the parsed rows are compared with the lines they came from. The fatal,
 * design and asset rules take no table as an argument: they work on what that parsing left behind,
 * so they must run after it.
 */
#include "tools/pack/tables/TableChecks.h"

#include <algorithm>

#include "base/Parse.h"
#include "base/Text.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/Log.h"
#include "tools/pack/tables/AssetRules.h"
#include "tools/pack/tables/DesignRules.h"

namespace Pack {
namespace {

using namespace Torvane::Game;

// Gives null unless a .txt source has exactly the path that the game's own helper builds for this
// name. The build keeps the source; only the pointer is handed out.
const Source* FindTable(const Build& build, std::string_view name) {
    const std::vector<const Source*> sources = build.GetSources(".txt");
    const auto found = std::ranges::find(sources, Pellam::TableHelper::GetTableFilePath(name), &Source::path);
    return found == sources.end() ? nullptr : *found;
}

// An empty cell fits every type, and a type other than int, float or bool accepts whatever the
// cell holds. A bool may be a number or a word.
bool HasType(std::string_view cell, std::string_view type) {
    if (cell.empty()) return true;
    if (type == "int") return Base::ParseInt(cell).has_value();
    if (type == "float") return Base::ParseFloat(cell).has_value();
    return type != "bool" || Base::ParseInt(cell) || Base::ParseBool(cell);
}

// The game's reader is lenient: it takes a mistyped number as 0, and drops a repeated key or an unfinished last line.
template <class Table>
void ReadStrictly(const Source& source, Table table, std::vector<TableFault>& faults) {
    using Row = std::remove_const_t<typename Table::RowPtr::element_type>;
    constexpr int kHeaderLines = Pellam::DataStreamReader::SCHEME_ROW_LEN;
    const auto report = [&](int line, std::string reason) {
        faults.push_back({Row::kTable.fileName, line, std::move(reason)});
    };

    const std::vector<std::string> lines = Base::Split(Base::Replace(source.bytes, "\r\n", "\n"), '\n');
    // Text that ends in a line feed splits into one extra, empty piece: "a\nb\n" gives three
    // pieces but two lines.
    const int lineCount = static_cast<int>(lines.size()) - 1;
    if (!lines.back().empty()) return report(lineCount + 1, "the last line needs a line feed");
    if (lineCount < kHeaderLines) return report(1, "a table starts with captions, types and column names");
    const std::vector<std::string> types = Base::Split(lines[Pellam::DataStreamReader::FILETYPE_ROW], '\t');
    const std::vector<std::string> names = Base::Split(lines[Pellam::DataStreamReader::FIELDNAME_ROW], '\t');
    for (const Pellam::TableColumn& column : Row::Columns()) {
        // A wrong column doesn't end the check, so one run can report several.
        if (std::ranges::count(names, column.name) != 1)
            report(kHeaderLines, Base::Format("there must be one column {0}", column.name));
    }
    // Header lines are counted too, which ensures that types is as long as names before types[i]
    // is read.
    for (int line = 1; line <= lineCount; ++line) {
        const std::vector<std::string> cells = Base::Split(lines[line - 1], '\t');
        if (cells.size() != names.size())
            return report(line, Base::Format("{0} cells for {1} columns", cells.size(), names.size()));
        for (size_t i = 0; line > kHeaderLines && i < cells.size(); ++i) {
            if (!HasType(cells[i], types[i]))
                report(line, Base::Format("{0} must be of type {1}, not '{2}'", names[i], types[i], cells[i]));
        }
    }

    try {
        table.Parse(source.bytes);
    } catch (const Pellam::TableFormatError& error) {
        return report(error.line(), error.what());
    }
    for (int line = kHeaderLines + 1; line <= lineCount; ++line) {
        if (std::ranges::count(table.dataList(), line, &Row::sourceLine) == 0)
            report(line, "an earlier row has this ID");
    }
}

// Each stage takes for granted what the one before it has checked.
std::vector<TableFault> FindFaults(const Build& build) {
    std::vector<TableFault> faults;
    ForEachGameTable([&]<class Table>(Table table) {
        const std::string_view name = Table::RowPtr::element_type::kTable.fileName;
        // This return ends the work on one table only; the others are still read.
        if (const Source* source = FindTable(build, name)) return ReadStrictly(*source, table, faults);
        faults.push_back({name, 1, "the table is missing"});
    });
    if (faults.empty()) faults = FindFatalTableFaults();
    if (!faults.empty()) return faults;

    TableFaults rules;
    CheckDesignRules(rules);
    CheckAssetRules(rules);
    return rules.list();
}

}  // namespace

void CheckGameTables(Build& build) {
    // Content without tables, such as a tool's sample, isn't the game's.
    const std::vector<const Source*> texts = build.GetSources(".txt");
    if (std::ranges::count(texts, "config", &Source::bundle) == 0) return;

    const Pellam::LogLevel level = Pellam::Log::Level();
    Pellam::Log::SetLevel(Pellam::LogLevel::None);
    const std::vector<TableFault> faults = FindFaults(build);
    Pellam::Log::SetLevel(level);
    for (const TableFault& fault : faults) build.Report(fault.ToString());
}

}  // namespace Pack
