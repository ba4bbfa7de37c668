/*
 * Runs the download queue: a map keyed by local path catches duplicates, a list holds the tasks
 * that wait, and one current task is handed to WWWDownloader. Its callbacks come back here, where
 * progress is passed to the current task, and an error or a finish ends that task and starts the
 * next.
 */
#include "pellam/resources/update/ResDownloader.h"

#include "pellam/resources/update/WWWDownloader.h"

namespace Pellam {

void ResDownloader::AddDownloadTask(const TaskPtr& task) {
    if (!task) return;
    // emplace leaves an existing entry alone, so adding the same task twice changes nothing, while
    // another task for that path is failed.
    const auto [entry, isNew] = m_AllDownloadTaskMap.emplace(task->localResPath(), task);
    if (isNew) {
        m_WaitDownloadList.push_back(task);
        TryStartNextTask();
    } else if (entry->second != task) {
        Log::e("ResDownloader: Already Downloading To:{0}", task->localResPath());
        task->OnDownLoadResult(false);
    }
}

bool ResDownloader::RemoveDownloadTask(const IDownloadTask& task) {
    RemoveTask(task);
    return std::erase_if(m_WaitDownloadList, [&](const TaskPtr& waiting) { return waiting.get() == &task; }) > 0;
}

void ResDownloader::RemoveTask(const IDownloadTask& task) {
    // Compares the task itself and not its path, so that a refused duplicate can't evict the task
    // that holds the path.
    std::erase_if(m_AllDownloadTaskMap, [&](const auto& entry) { return entry.second.get() == &task; });
}

ResDownloader::TaskPtr ResDownloader::PopNextTask() {
    // Checked anew on each round, because a task that is told of its failure may add another,
    // which can start at once.
    while (!m_DownloadingTask && !m_WaitDownloadList.empty()) {
        TaskPtr task = std::move(m_WaitDownloadList.back());
        m_WaitDownloadList.pop_back();
        if (task->needDownload()) return task;
        RemoveTask(*task);
        task->OnDownLoadResult(false);
    }
    return nullptr;
}

void ResDownloader::TryStartNextTask() {
    const TaskPtr task = PopNextTask();
    if (!task) return;
    // Set before the start, since FinishCurrentTask tells the current task when the downloader
    // refuses.
    m_DownloadingTask = task;
    const Handle<WWWDownloader> downloader = WWWDownloader::S();
    const bool started = downloader && downloader->AddDownloadTask({
                                           .uri = task->url(),
                                           .localPath = task->localResPath(),
                                           .fileSize = task->fileSize(),
                                           .onProgress = {this, &ResDownloader::OnDownloadProgress},
                                           .onError = {this, &ResDownloader::OnDownloadError},
                                           .onFinished = {this, &ResDownloader::OnDownloadFinish},
                                           .validChecker = {task, &IDownloadTask::OnValidCheck},
                                           .logError = task->logError(),
                                       });
    if (started) {
        task->DeleteOldResFile();
    } else {
        FinishCurrentTask(false);
    }
}

// The task stays current while it is told, so that whatever its listeners add waits for its turn.
void ResDownloader::FinishCurrentTask(bool result) {
    if (const TaskPtr task = m_DownloadingTask) {
        // Leaves the map before it is told, so that a listener can queue the same path again.
        RemoveTask(*task);
        task->OnDownLoadResult(result);
    }
    m_DownloadingTask = nullptr;
    TryStartNextTask();
}

void ResDownloader::OnDownloadProgress(int download, int total) {
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(total, download);
}

void ResDownloader::OnDownloadError(const std::string& message) {
    Log::i("ResDownloader: Downloading Error:{0}", message);
    FinishCurrentTask(false);
}

void ResDownloader::OnDownloadFinish(const std::string& fileName, int /*download*/, int /*total*/) {
    const bool isCurrent = m_DownloadingTask && m_DownloadingTask->localResPath() == fileName;
    if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    } else if (!isCurrent) {
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
    }
    FinishCurrentTask(isCurrent);
}

}  // namespace Pellam
