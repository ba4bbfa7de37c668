#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pellam/kernel/Singleton.h"
#include "pellam/resources/update/IDownloadTask.h"

namespace Pellam {

// The queue of files to download, one at a time and the newest first. Every task is told its result exactly once.
class ResDownloader final : public TSingleton<ResDownloader> {
public:
    using TaskPtr = std::shared_ptr<IDownloadTask>;

    // Whether a task for the same local path is queued or under way.
    bool HasDownloadTask(const IDownloadTask& task) const { return m_AllDownloadTaskMap.contains(task.localResPath()); }
    // A second task for one local path fails at once.
    void AddDownloadTask(const TaskPtr& task);
    // Takes it out of the queue untold; the answer is whether it was waiting. One that is under way goes on.
    bool RemoveDownloadTask(const IDownloadTask& task);

private:
    // Fails, on its way, the tasks that nobody wants any more.
    TaskPtr PopNextTask();
    void TryStartNextTask();
    void RemoveTask(const IDownloadTask& task);
    void FinishCurrentTask(bool result);

    void OnDownloadProgress(int download, int total);
    void OnDownloadError(const std::string& message);
    void OnDownloadFinish(const std::string& fileName, int download, int total);

    std::map<std::string, TaskPtr> m_AllDownloadTaskMap;
    std::vector<TaskPtr> m_WaitDownloadList;
    TaskPtr m_DownloadingTask;
};

}  // namespace Pellam
