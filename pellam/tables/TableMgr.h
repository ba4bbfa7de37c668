#pragma once

#include <atomic>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Routine.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"
#include "pellam/tables/TableMetaData.h"

namespace Pellam {

// One batch of tables, read and parsed in order on a thread of its own. A table that fails is logged and the batch goes
// on. No live table changes until the main thread calls Finish.
class TableReadThreadWork {
public:
    struct TableInfo {
        DTableOnParse parseRun;
        std::string fileName;
    };
    struct ReadParams {
        TableInfo tableInfo;
        std::string filePath;
        std::optional<std::string> fileData;
    };

    static ReadParams CreateReadParams(DTableOnParse onParse, const std::string& tableName);
    // Reads and parses one table on the calling thread.
    static void ReadSync(DTableOnParse onParse, const std::string& fileName);

    // Before Start. A job without a parse operation is ignored.
    void AddJob(const std::string& tableName, DTableOnParse onParse);
    void Start();
    // Waits for the worker, and puts its tables in place.
    void Finish();

    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    int finishedCount() const { return m_FinishedCount; }
    int readMaxCount() const { return static_cast<int>(m_RequestFilePathQueue.size()); }

private:
    void Work();
    static void ReadAndParse(ReadParams params);
    static void ParseTable(const ReadParams& readParams) { ReadTable(readParams.tableInfo, readParams.fileData); }
    static void ReadTable(const TableInfo& tableInfo, TableText data);

    std::vector<ReadParams> m_RequestFilePathQueue;
    TablePublisher m_Publisher;
    std::atomic<int> m_FinishedCount = 0;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Thread;  // Last, so that it is joined before the rest goes.
};

// Reads batches of tables off the main thread. Start a routine on any component; its callback runs on the main thread,
// in the frame in which the whole batch takes effect.
class TableMgr final : public TSingleton<TableMgr> {
public:
    // Reads TableConfig::preLoadTableArray.
    Engine::Routine PreReadAll(Run<> onLoadFinish = {});
    // Also keeps isLoading and tableReadProgress.
    Engine::Routine ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish = {});
    // Reads both of TableConfig's lists, and blocks until they are in place.
    void ReloadAll();

    // Runs `action` now, or else once the batches that are being read have taken effect.
    void AfterRunningBatches(Run<> action);

    bool isLoading() const { return m_IsLoading; }
    // It stays below 1: it isn't written once the batch is done.
    float tableReadProgress() const { return m_TableReadProgress; }

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                    std::span<const TDTableMetaData> tableArrayB = {});

private:
    Engine::Routine ReadBatch(std::vector<TDTableMetaData> tables, Run<> onLoadFinish, bool reportsProgress);
    void RunDeferred();

    std::vector<std::weak_ptr<TableReadThreadWork>> m_Running;
    std::vector<Run<>> m_Deferred;
    float m_TableReadProgress = 0;
    bool m_IsLoading = false;
};

}  // namespace Pellam
