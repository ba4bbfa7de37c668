/*
 * Carries out one web download at a time, polled by OnUpdate. AddDownloadTask opens the request,
 * StoreReply checks and writes what came, and End reports either an error or the finish. The
 * request pointer marks the downloader as busy.
 */
#include "pellam/resources/update/WWWDownloader.h"

#include <utility>

#include "base/File.h"
#include "base/Numeric.h"
#include "engine/app/Time.h"
#include "pellam/resources/kinds/WebRequest.h"

namespace Pellam {
namespace {

int64_t WholeSeconds() { return Base::ToInt64(Engine::Time::RealSeconds()); }

bool Refuse(std::string_view reason) {
    Log::e(reason);
    return false;
}

}  // namespace

bool WWWDownloader::AddDownloadTask(Download download) {
    // A refusal calls none of the callbacks; the caller learns of it from the returned false
    // alone.
    if (m_WWW) return Refuse("HttpDownloaderMgr is busy!");
    if (download.uri.empty()) return Refuse("uri is empty");
    if (download.localPath.empty()) return Refuse("LocalPath is empty");
    if (!download.onError || !download.onFinished) return Refuse("onError & onFinshed should not be null!");

    m_Download = std::move(download);
    m_PreSize = 0;
    m_LastChangeTime = WholeSeconds();
    m_WWW = std::make_shared<WebRequest>(m_Download.uri);
    m_Download.onBegin();
    return true;
}

void WWWDownloader::Clear() {
    // A running download keeps its settings, since its callbacks and checker are still needed.
    if (!m_WWW) m_Download = {};
}

float WWWDownloader::alreadyDownloadProgress() const { return m_WWW ? m_WWW->GetProgress() : 0; }

int WWWDownloader::alreadyDownloadSize() const {
    // An estimate from the expected size: progress 0.25 of 1000 gives 250.
    return Base::ToInt(alreadyDownloadProgress() * static_cast<double>(m_Download.fileSize));
}

void WWWDownloader::OnUpdate() {
    if (!m_WWW) return;
    if (m_WWW->IsDone()) {
        End(StoreReply());
    } else if (m_WWW->GetReceivedBytes() != m_PreSize) {
        // By bytes, since the progress stands still when the server names no length.
        m_PreSize = m_WWW->GetReceivedBytes();
        // The timeout runs from the last change and not from the start, so a slow download may go
        // on while bytes keep coming.
        m_LastChangeTime = WholeSeconds();
        m_Download.onProgress(alreadyDownloadSize(), m_Download.fileSize);
    } else if (WholeSeconds() - m_LastChangeTime > TIME_OUT) {
        End("TimeOut");
    }
}

std::string WWWDownloader::StoreReply() const {
    std::string error = m_WWW->GetError();
    if (!error.empty()) {
        if (m_Download.logError) Log::e("WWWDownload :{0}, WWW Errors:{1}", m_Download.uri, error);
        return error;
    }
    const std::string bytes = m_WWW->GetBytes();
    bool isValid = !m_Download.validChecker;
    // The flag is false until the checker answers, so one that breaks off leaves the reply
    // refused.
    if (!isValid) ERunner::Run([&] { isValid = m_Download.validChecker(bytes); });
    if (!isValid) return "Raw Data Invalid.";
    if (!Base::WriteFileSafely(m_Download.localPath, bytes, &error)) {
        Log::e("## Write WWW Download Data in File Error:{0}", error);
        return "SavaFileFromMemory Error";
    }
    return {};
}

void WWWDownloader::End(const std::string& error) {
    m_WWW = nullptr;
    // Request and settings are cleared before the callbacks, because ResDownloader starts its next
    // download from inside them. The local copy keeps the called function alive meanwhile.
    const Download ended = std::exchange(m_Download, {});
    if (error.empty()) {
        ended.onFinished(ended.localPath, 0, 0);
    } else {
        ended.onError(error);
    }
}

}  // namespace Pellam
