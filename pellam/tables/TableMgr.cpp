/*
 * Loads tables in batches on a worker thread and puts them in place on the main thread. A batch is
 * built by CreateTableReadJobs, started, polled once a frame and then finished, which joins the
 * worker and makes the swaps it held back. Actions that must not collide with a batch wait in
 * m_Deferred until m_Running has no live entry.
 */
#include "pellam/tables/TableMgr.h"

#include <utility>

#include "base/StartTrace.h"
#include "engine/app/App.h"
#include "pellam/kernel/files/FileMgr.h"

namespace Pellam {

TableReadThreadWork::ReadParams TableReadThreadWork::CreateReadParams(DTableOnParse onParse,
                                                                      const std::string& tableName) {
    return {{std::move(onParse), tableName}, TableHelper::GetTableFilePath(tableName)};
}

void TableReadThreadWork::ReadSync(DTableOnParse onParse, const std::string& fileName) {
    ReadAndParse(CreateReadParams(std::move(onParse), fileName));
}

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse) {
    if (onParse) m_RequestFilePathQueue.push_back(CreateReadParams(std::move(onParse), tableName));
}

void TableReadThreadWork::Start() {
    FileMgr::S()->InitStreamingAssetPath();
    m_Thread = std::jthread([this] { m_Publisher.Collect([this] { Work(); }); });
}

void TableReadThreadWork::Finish() {
    // The join has to come first, since Flush walks the list that the worker appends to.
    if (m_Thread.joinable()) m_Thread.join();
    m_Publisher.Flush();
}

void TableReadThreadWork::Work() {
    const Base::StartTrace::Step step("{0} tables", m_RequestFilePathQueue.size());
    for (const ReadParams& params : m_RequestFilePathQueue) {
        try {
            ReadAndParse(params);
            // ReadTable catches parse errors itself, so a table that fails to parse still counts
            // as finished. An exception from reading the file skips the count.
            ++m_FinishedCount;
        } catch (const std::exception& error) {
            Log::e(std::string_view(error.what()));
        }
    }
    m_IsDone.store(true, std::memory_order_release);
}

// The parameters are a copy, so each file's text is freed after its parse instead of piling up in
// the queue.
void TableReadThreadWork::ReadAndParse(ReadParams params) {
    params.fileData = FileMgr::S()->ReadSync(params.filePath);
    ParseTable(params);
}

void TableReadThreadWork::ReadTable(const TableInfo& tableInfo, TableText data) {
    try {
        // When TTable::Parse throws, it has already published the rows before the fault, so those
        // still take effect.
        tableInfo.parseRun(data);
    } catch (const std::exception& error) {
        Log::e("Parse table error TD{0}", tableInfo.fileName);
        Log::e("{0} in {1}", std::string_view(error.what()), TableHelper::GetTableFilePath(tableInfo.fileName));
    }
}

Engine::Routine TableMgr::PreReadAll(Run<> onLoadFinish) {
    return ReadBatch(TableConfig::preLoadTableArray, std::move(onLoadFinish), false);
}

Engine::Routine TableMgr::ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish) {
    return ReadBatch(std::move(dataArray), std::move(onLoadFinish), true);
}

Engine::Routine TableMgr::ReadBatch(std::vector<TDTableMetaData> tables, Run<> onLoadFinish, bool reportsProgress) {
    std::shared_ptr<TableReadThreadWork> work = CreateTableReadJobs(tables);
    // The list holds weak references: a batch whose routine is destroyed early expires and no
    // longer blocks the deferred actions.
    m_Running.push_back(work);
    if (reportsProgress) {
        m_IsLoading = true;
        m_TableReadProgress = 0;
    }
    work->Start();

    if (Engine::App::IsSimulated()) {
        // A repeatable run can't depend on how fast the worker is: every batch takes one frame.
        co_await Engine::NextFrame{};
    } else {
        while (!work->IsDone()) {
            if (reportsProgress && work->readMaxCount() > 0) {
                // With 2 of 8 tables finished this gives 0.25.
                m_TableReadProgress =
                    static_cast<float>(work->finishedCount()) / static_cast<float>(work->readMaxCount());
            }
            co_await Engine::NextFrame{};
        }
    }
    // Giving up the pointer destroys the work at the end of this statement. Its entry in m_Running
    // then counts as expired, without which RunDeferred below would still see this batch as
    // running.
    std::exchange(work, nullptr)->Finish();

    if (reportsProgress) m_IsLoading = false;
    onLoadFinish();
    RunDeferred();
    co_await Engine::NextFrame{};
}

void TableMgr::AfterRunningBatches(Run<> action) {
    m_Deferred.push_back(std::move(action));
    RunDeferred();
}

void TableMgr::RunDeferred() {
    std::erase_if(m_Running, [](const auto& work) { return work.expired(); });
    if (!m_Running.empty()) return;
    // The list is emptied before the loop, so an action that defers another one doesn't change the
    // list being walked.
    for (const Run<>& action : std::exchange(m_Deferred, {})) ERunner::Run(action);
}

void TableMgr::ReloadAll() {
    // This batch isn't entered in m_Running, as it is over before the call returns.
    const auto work = CreateTableReadJobs(TableConfig::preLoadTableArray, TableConfig::delayLoadTableArray);
    work->Start();
    work->Finish();
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                   std::span<const TDTableMetaData> tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const auto tables : {tableArrayA, tableArrayB}) {
        for (const TDTableMetaData& table : tables) work->AddJob(table.tableName, table.onParse);
    }
    return work;
}

}  // namespace Pellam
