/*
 * Turns a named resource into a download task: loading marks it as loading and hands it to the
 * download queue, whose answer decides its next state. SetUpdateInfo has to come before LoadAsync,
 * which does nothing while the address or the local path is empty.
 */
#include "pellam/resources/update/HotUpdateRes.h"

#include "pellam/resources/update/ResDownloader.h"

namespace Pellam {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    if (CheckLoadAble() && !m_Url.empty() && !m_LocalPath.empty()) DoLoadWork();
}

void HotUpdateRes::DoLoadWork() {
    SetResState(eResState::kLoading);
    SetDownloadProgress(0, 0);
    ResDownloader::S()->AddDownloadTask(std::static_pointer_cast<HotUpdateRes>(shared_from_this()));
}

// The total is one more, so that it is never 0 and the progress reaches 1 only when the resource is ready.
void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // Widened first, so that adding one to the largest int can't overflow; 100 of 100 bytes gives
    // 100/101.
    m_TotalSize = int64_t{std::max(totalSize, 0)} + 1;
    m_DownloadSize = download;
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    if (result) {
        SetResState(needDownload() ? eResState::kReady : eResState::kWaiting);
    } else {
        OnResLoadFaild();
    }
}

void HotUpdateRes::OnReleaseRes() {
    if (ResDownloader* downloader = ResDownloader::Existing()) downloader->RemoveDownloadTask(*this);
}

void HotUpdateRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    SetUpdateInfo({}, {}, 0);
}

}  // namespace Pellam
