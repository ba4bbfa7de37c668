/*
 * Runs libcurl transfers on one background thread and hands their results to the main thread.
 * Start queues a job under a mutex and wakes the thread, which moves it into the multi handle,
 * drives the transfers and posts OnFinished for those that ended or were aborted. The lock guards
 * only m_Incoming; m_Running belongs to the network thread until that thread has been joined.
 */
#include "platform/net/CurlJob.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/Console.h"
#include "platform/MainQueue.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/Trust.h"

namespace Platform {

// Drives all jobs through one multi handle. It exists only from the first job on, so a game that opens no
// connection runs no thread.
class NetworkThread {
public:
    // m_Thread is the last member, so everything Run touches is constructed before the thread
    // starts. Keep it last.
    NetworkThread() : m_Multi(Curl().multiInit()), m_Thread([this] { Run(); }) {}

    ~NetworkThread() {
        // Set before the wake-up; the other way round, the loop could see the old value and poll
        // once more.
        m_IsStopping = true;
        Wake();
        m_Thread.join();
        // With the thread joined, this one may touch m_Running. Jobs still queued are adopted so
        // that they get their OnFinished too.
        AdoptIncoming();
        for (const auto& job : m_Running) {
            Curl().multiRemoveHandle(m_Multi, job->m_Handle);
            // Set before OnFinished so that the job can tell it was aborted. The call is direct
            // and doesn't wait for the main queue.
            job->m_IsAborted = true;
            Base::Guarded([&] { job->OnFinished(Curl().easyStrerror(CURLE_ABORTED_BY_CALLBACK)); });
        }
        Curl().multiCleanup(m_Multi);
    }

    void Add(std::shared_ptr<CurlJob> job) {
        {
            const std::lock_guard lock(m_Mutex);
            m_Incoming.push_back(std::move(job));
        }
        Wake();
    }

    void Wake() { Curl().multiWakeup(m_Multi); }

private:
    static constexpr int kPollMilliseconds = 1000;

    void Run() {
        while (!m_IsStopping) {
            AdoptIncoming();
            int running = 0;
            Curl().multiPerform(m_Multi, &running);
            FinishCompleted();
            FinishAborted();
            // Sleeps until there is traffic, a wake-up or the time limit, so a new or aborted job
            // is noticed without waiting out the full second.
            Curl().multiPoll(m_Multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void AdoptIncoming() {
        const std::lock_guard lock(m_Mutex);
        for (auto& job : m_Incoming) {
            Curl().multiAddHandle(m_Multi, job->m_Handle);
            m_Running.push_back(std::move(job));
        }
        m_Incoming.clear();
    }

    void FinishCompleted() {
        int left = 0;
        while (const CURLMsg* message = Curl().multiInfoRead(m_Multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto job = std::ranges::find(m_Running, message->easy_handle, &CurlJob::m_Handle);
            // The result is passed by value because Finish removes the handle, after which the
            // message is no longer valid.
            Finish(job - m_Running.begin(), message->data.result);
        }
    }

    void FinishAborted() {
        // Goes backwards because Finish erases entry i, which shifts only the entries already
        // visited.
        for (auto i = std::ssize(m_Running); i-- > 0;) {
            if (m_Running[i]->m_IsAborted) Finish(i, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void Finish(std::ptrdiff_t index, CURLcode code) {
        std::shared_ptr<CurlJob> job = std::move(m_Running[index]);
        m_Running.erase(m_Running.begin() + index);
        Curl().multiRemoveHandle(m_Multi, job->m_Handle);
        std::string error;
        if (code != CURLE_OK) error = job->m_ErrorBuffer[0] ? job->m_ErrorBuffer.c_str() : Curl().easyStrerror(code);
        // The list's reference moves into the posted call, so the network thread doesn't hold on
        // to a job it has finished.
        RunOnMainThread([job = std::move(job), error] { job->OnFinished(error); });
    }

    CURLM* m_Multi;
    std::atomic<bool> m_IsStopping = false;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<CurlJob>> m_Incoming;
    std::vector<std::shared_ptr<CurlJob>> m_Running;
    std::thread m_Thread;
};

namespace {

std::unique_ptr<NetworkThread> s_Thread;

}  // namespace

CurlJob::CurlJob(const std::string& url, const char* protocols)
    : m_Handle(Curl().easyInit()), m_ErrorBuffer(CURL_ERROR_SIZE, '\0') {
    Curl().easySetopt(m_Handle, CURLOPT_URL, url.c_str());
    Curl().easySetopt(m_Handle, CURLOPT_PROTOCOLS_STR, protocols);
    Curl().easySetopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Curl().easySetopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer, so the string has its full size from the start and must not be
    // resized. Its first byte stays zero until there is a message, which Finish tests.
    Curl().easySetopt(m_Handle, CURLOPT_ERRORBUFFER, m_ErrorBuffer.data());
    Curl().easySetopt(m_Handle, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easySetopt(m_Handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string& file = GetTrustedCertificates(); !file.empty()) {
        Curl().easySetopt(m_Handle, CURLOPT_CAINFO, file.c_str());
        // Clears the default certificate directory, so that only the given file counts.
        Curl().easySetopt(m_Handle, CURLOPT_CAPATH, nullptr);
    }
}

CurlJob::~CurlJob() { Curl().easyCleanup(m_Handle); }

void CurlJob::Start() {
    if (!s_Thread) s_Thread = std::make_unique<NetworkThread>();
    // Needs a shared_ptr that already owns the job, so a constructor can't call Start.
    s_Thread->Add(shared_from_this());
}

void CurlJob::Abort() {
    m_IsAborted = true;
    if (s_Thread) s_Thread->Wake();
}

void StopCurlJobs() { s_Thread.reset(); }

}  // namespace Platform
