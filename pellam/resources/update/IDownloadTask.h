#pragma once

#include <string>
#include <string_view>

#include "pellam/Common.h"

namespace Pellam {

// Decides whether downloaded bytes may be stored.
using OnDownloadValidCheck = Delegate<bool(std::string_view raw)>;

// One file to fetch, as the download queue sees it.
class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;

    virtual std::string url() const = 0;
    virtual std::string localResPath() const = 0;
    // Whether anyone still wants it.
    virtual bool needDownload() const = 0;
    virtual int fileSize() const { return 1; }
    virtual bool logError() const { return true; }

    virtual void SetDownloadProgress(int /*totalSize*/, int /*download*/) {}
    virtual void DeleteOldResFile() {}
    virtual bool OnValidCheck(std::string_view /*raw*/) { return true; }
    virtual void OnDownLoadResult(bool result) = 0;
};

}  // namespace Pellam
