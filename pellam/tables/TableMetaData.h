#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/tables/TxtReader.h"

namespace Pellam {

// The `Parse` of one table class. It may run on a table worker; see TablePublisher.
using DTableOnParse = std::function<void(TableText fileData)>;

// One table to load: its file name, without folder or extension, and who parses it.
struct TDTableMetaData {
    DTableOnParse onParse;
    std::string tableName;
};

// The tables that an application reads at start-up and later. Its table module fills both lists.
struct TableConfig {
    static inline std::vector<TDTableMetaData> preLoadTableArray;
    static inline std::vector<TDTableMetaData> delayLoadTableArray;
};

struct TableHelper {
    static std::string GetTableFilePath(std::string_view fileName) {
        return "config/" + std::string(fileName) + ".txt";
    }
    // The name of a table's variant, such as "language_fr".
    static std::string FormatTableName(std::string_view rawName, std::string_view key) {
        return std::string(rawName) + "_" + std::string(key);
    }
};

// Keeps table workers away from the tables that the main thread is reading.
//
// A parse builds its rows aside and hands the final swap to Publish. On a thread that is collecting, the swap waits in
// the collector until the main thread flushes it; on any other thread it happens at once.
class TablePublisher {
public:
    static void Publish(std::function<void()> swap);

    // Runs `work`, holding back whatever it publishes.
    void Collect(const std::function<void()>& work);
    // Makes the held swaps, in order. The collecting thread must have finished.
    void Flush();

private:
    std::vector<std::function<void()>> m_Swaps;
};

}  // namespace Pellam
