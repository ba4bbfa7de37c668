#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"
#include "pellam/resources/update/IDownloadTask.h"

namespace Pellam {

class WebRequest;

// Downloads one address at a time to a local file. The file is replaced in one step, and only by a complete reply that
// the checker accepts. Each download ends in one call of onError or onFinished, in a later frame.
class WWWDownloader final : public TMonoSingleton<WWWDownloader> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/HttpDownloader";
    // A download fails when nothing has arrived for more than this many whole seconds.
    static constexpr int TIME_OUT = 10;

    struct Download {
        std::string uri;
        std::string localPath;
        int fileSize = 0;  // As expected; only the progress uses it.
        Run<int /*download*/, int /*total*/> onProgress;
        Run<const std::string& /*message*/> onError;
        Run<const std::string& /*file*/, int /*download*/, int /*total*/> onFinished;
        Run<> onBegin;
        OnDownloadValidCheck validChecker;
        bool logError = true;
    };

    // Logs an error and answers false while it is busy, or when the address, the path or an end callback is missing.
    bool AddDownloadTask(Download download);
    // Forgets the last download. Does nothing while one is under way.
    void Clear();

    const std::string& targetFile() const { return m_Download.localPath; }
    float alreadyDownloadProgress() const;
    int alreadyDownloadSize() const;

protected:
    void OnUpdate() override;
    void OnDestroy() override { m_WWW = nullptr; }

private:
    // Gives the error message, or the empty text.
    std::string StoreReply() const;
    void End(const std::string& error);

    Download m_Download;
    std::shared_ptr<WebRequest> m_WWW;  // Set while downloading.
    std::size_t m_PreSize = 0;
    int64_t m_LastChangeTime = 0;
};

}  // namespace Pellam
