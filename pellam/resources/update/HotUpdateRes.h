#pragma once

#include "pellam/resources/AbstractRes.h"
#include "pellam/resources/update/IDownloadTask.h"

namespace Pellam {

// A file that is downloaded to a local path; it has no asset. Queue its name in a loader, find it in ResMgr, give it
// its SetUpdateInfo, and load over frames. A file already at that path is replaced only by a valid download.
class HotUpdateRes final : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";

    static std::shared_ptr<HotUpdateRes> Allocate(const std::string& name) { return AllocateNamed<HotUpdateRes>(name); }

    // Without a checker, any reply is valid.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker = {});
    void LoadAsync() override;
    // Loads whatever state it is in.
    void DoLoadWork();
    void Recycle2Cache() override { RecycleAs(this); }
    void OnCacheReset() override;

    std::string url() const override { return m_Url; }
    std::string localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    bool OnValidCheck(std::string_view raw) override { return !m_Checker || m_Checker(raw); }
    void OnDownLoadResult(bool result) override;

private:
    float CalculateProgress() const override {
        return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
    }
    void OnReleaseRes() override;

    std::string m_Url;
    std::string m_LocalPath;
    int64_t m_TotalSize = 1;
    int m_DownloadSize = 0;
    int m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
};

}  // namespace Pellam
