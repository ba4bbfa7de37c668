#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Platform {

// One libcurl transfer, run on the network thread that HTTP and mail share. A subclass sets its options on the
// handle and calls Start. Jobs are made, finished and destroyed on the main thread.
class CurlJob : public std::enable_shared_from_this<CurlJob> {
public:
    // `protocols` is the comma-separated list of schemes that the job may use, also after a redirect.
    CurlJob(const std::string& url, const char* protocols);
    virtual ~CurlJob();
    CurlJob(const CurlJob&) = delete;
    CurlJob& operator=(const CurlJob&) = delete;

    void Start();
    // The job still finishes, with an error.
    void Abort();

protected:
    void* GetHandle() const { return m_Handle; }
    bool IsAborted() const { return m_IsAborted; }
    // `error` is empty when the transfer went through.
    virtual void OnFinished(const std::string& error) = 0;

private:
    friend class NetworkThread;

    void* m_Handle;
    std::string m_ErrorBuffer;
    std::atomic<bool> m_IsAborted = false;
};

// Ends the network thread. Jobs that are still running finish at once, as aborted.
void StopCurlJobs();

}  // namespace Platform
