/*
 * Sends HTTP requests with retries on top of CurlJob. A Transfer checks the request and starts one
 * Attempt at a time; the Attempt collects the body on the network thread and reports on the main
 * thread, where the Transfer either schedules another try or completes. The Attempt holds the
 * Transfer strongly and is held weakly in return, so the two form no cycle. Only the two atomic
 * counters are read while the network thread may be writing.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "base/Text.h"
#include "platform/MainQueue.h"
#include "platform/net/CurlJob.h"
#include "platform/net/CurlLibrary.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kFirstServerError = 500;

// A line break ends a header, so a value such as "a\r\nX: b" would send a second header X.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Whether the address begins with the scheme, in any case, as libcurl reads it.
bool HasScheme(std::string_view url, std::string_view scheme) {
    // substr stops at the end of a shorter address, so "ht" simply compares unequal.
    return Base::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
}

bool IsSecure(const std::string& url) { return HasScheme(url, "https:"); }

// What would make the request something other than the caller meant, or empty.
std::string FindFault(const HttpRequest& request) {
    // Left alone, libcurl guesses a scheme, and takes the first folder of "/a/b" for a host.
    if (!IsSecure(request.url) && !HasScheme(request.url, "http:")) {
        return "Not an http or https address";
    }
    const bool isBroken = HasLineBreak(request.method) || std::ranges::any_of(request.headers, [](const auto& header) {
                              return HasLineBreak(header.first) || HasLineBreak(header.second);
                          });
    return isBroken ? "A header holds a line break" : "";
}

// One try at a request. The network thread fills the body and the counters.
class Attempt final : public CurlJob {
public:
    Attempt(const HttpRequest& request, std::function<void(HttpResponse)> onFinished)
        : CurlJob(request.url, IsSecure(request.url) ? "https" : "http,https"),
          m_MaxBodyBytes(request.maxBodyBytes),
          m_OnFinished(std::move(onFinished)) {
        CURL* handle = GetHandle();
        for (const auto& [name, value] : request.headers) {
            // libcurl copies the string, so the temporary may go, but the list itself must last as
            // long as the transfer; the destructor frees it.
            m_Headers = Curl().slistAppend(m_Headers, (name + ": " + value).c_str());
        }
        Curl().easySetopt(handle, CURLOPT_HTTPHEADER, m_Headers);
        if (!request.body.empty()) {
            // The size must come before the copy, which takes that many bytes. Without it, libcurl
            // would stop at the first zero byte of the body.
            Curl().easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Curl().easySetopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // A body makes libcurl choose POST; this puts the caller's verb in its place, so a PUT
        // with a body goes out as PUT.
        Curl().easySetopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Curl().easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Multiplied before the cast to keep fractions: 1.5 seconds becomes 1500.
        Curl().easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Curl().easySetopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.stallSeconds));
        // Less than one byte per second over stallSeconds ends the attempt. Connecting has the
        // same limit, set above.
        Curl().easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().easySetopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds));
        Curl().easySetopt(handle, CURLOPT_WRITEFUNCTION, &Attempt::OnData);
        Curl().easySetopt(handle, CURLOPT_WRITEDATA, this);
    }

    ~Attempt() override { Curl().slistFreeAll(m_Headers); }

    std::size_t GetReceivedBytes() const { return m_Received; }

    float GetProgress() const {
        const auto expected = static_cast<float>(m_Expected.load());
        // 50 bytes of an announced 200 give 0.25. An unknown length arrives as -1 and gives 0.
        return expected > 0 ? std::min(1.0f, static_cast<float>(m_Received.load()) / expected) : 0.0f;
    }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* user) {
        // Any count other than the one offered makes libcurl fail the transfer, so 0 refuses the
        // data. The unnamed parameter is the element size, which is always 1.
        return static_cast<Attempt*>(user)->Take(data, size) ? size : 0;
    }

    // The body grows in one buffer that never outgrows the cap: of the announced length where there is one, else
    // doubled as it fills. Left to itself the buffer would double past the cap, to twice the body's size.
    bool Take(const char* data, std::size_t size) {
        curl_off_t expected = 0;
        Curl().easyGetinfo(GetHandle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        m_Expected = expected;
        const bool isAnnounced = expected > 0;
        // The body never exceeds the cap, so this subtraction can't wrap, whereas adding the sizes
        // might overflow.
        if ((isAnnounced && static_cast<std::uintmax_t>(expected) > m_MaxBodyBytes) ||
            size > m_MaxBodyBytes - m_Body.size()) {
            return false;
        }
        if (const std::size_t needed = m_Body.size() + size; needed > m_Body.capacity()) {
            const std::size_t wanted = isAnnounced ? static_cast<std::size_t>(expected) : 2 * m_Body.capacity();
            // With a cap of 100, no announced length and a full buffer of 40, 10 more bytes
            // reserve 80. Once those are full, the next 10 would ask for 160 and get 100.
            m_Body.reserve(std::min(m_MaxBodyBytes, std::max(needed, wanted)));
        }
        m_Body.insert(m_Body.end(), data, data + size);
        m_Received = m_Body.size();
        return true;
    }

    // Runs after the network thread has let go of the handle, so the body can be moved out without
    // a lock. A failed transfer keeps status 0 and no body; a 404 keeps both its status and its
    // body, with an error beside them.
    void OnFinished(const std::string& error) override {
        HttpResponse response{.error = error};
        if (error.empty()) {
            long status = 0;
            Curl().easyGetinfo(GetHandle(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(m_Body);
            if (status / 100 != 2) response.error = "HTTP status " + std::to_string(status);
        }
        const auto onFinished = std::exchange(m_OnFinished, {});
        // An aborted attempt stays silent: Cancel has already completed the transfer, and at
        // shutdown no retry may begin.
        if (!IsAborted()) onFinished(std::move(response));
    }

    std::size_t m_MaxBodyBytes;
    std::function<void(HttpResponse)> m_OnFinished;
    curl_slist* m_Headers = nullptr;
    std::vector<std::uint8_t> m_Body;
    std::atomic<std::size_t> m_Received = 0;
    std::atomic<curl_off_t> m_Expected = 0;
};

// A request through all its attempts. The running attempt, or the wait for the next one, keeps it alive.
class Transfer final : public HttpTransfer, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(HttpRequest request, HttpCompletion onDone) : m_Request(std::move(request)), m_OnDone(std::move(onDone)) {}

    void Start() {
        if (const std::string fault = FindFault(m_Request); !fault.empty()) {
            // Posted rather than called, so the completion can't run before SendHttp has returned.
            RunOnMainThread([self = shared_from_this(), fault] { self->Complete({.error = fault}); });
        } else {
            StartAttempt();
        }
    }

    float GetProgress() const override {
        if (m_IsDone) return 1;
        const auto attempt = m_Attempt.lock();
        return attempt ? attempt->GetProgress() : 0;
    }

    std::size_t GetReceivedBytes() const override {
        const auto attempt = m_Attempt.lock();
        // Without a live attempt this is the size of the final body, which is 0 while waiting for
        // a retry.
        return attempt ? attempt->GetReceivedBytes() : m_Response.body.size();
    }

    bool IsDone() const override { return m_IsDone; }
    const HttpResponse& GetResponse() const override { return m_Response; }

    void Cancel() override {
        if (const auto attempt = m_Attempt.lock()) attempt->Abort();
        // Dropped before Complete, which then has nothing to call. If the transfer was already
        // done, Complete returns early and the earlier response stays.
        m_OnDone = {};
        Complete({.error = "Cancelled"});
    }

private:
    void StartAttempt() {
        // A delayed retry still fires after Cancel, and stops here.
        if (m_IsDone) return;
        const auto attempt = std::make_shared<Attempt>(
            m_Request, [self = shared_from_this()](HttpResponse response) { self->OnAttempt(std::move(response)); });
        m_Attempt = attempt;
        attempt->Start();
    }

    void OnAttempt(HttpResponse response) {
        const bool mayPass = response.status == 0 || response.status >= kFirstServerError;
        // With retries at 2, a server that keeps answering 503 is asked three times; a 404
        // completes at once and uses up no retry.
        if (mayPass && m_Request.retries-- > 0) {
            RunLater(m_Request.retryDelaySeconds, [self = shared_from_this()] { self->StartAttempt(); });
        } else {
            Complete(std::move(response));
        }
    }

    void Complete(HttpResponse response) {
        // The first result wins; later ones are ignored.
        if (std::exchange(m_IsDone, true)) return;
        m_Response = std::move(response);
        // Taken out before the call, so a completion that calls Cancel doesn't destroy itself
        // while running, and whatever it captured is released afterwards.
        if (const HttpCompletion onDone = std::exchange(m_OnDone, {})) onDone(m_Response);
    }

    HttpRequest m_Request;
    HttpCompletion m_OnDone;
    std::weak_ptr<Attempt> m_Attempt;
    HttpResponse m_Response;
    bool m_IsDone = false;
};

}  // namespace

std::shared_ptr<HttpTransfer> SendHttp(HttpRequest request, HttpCompletion onDone) {
    // Start calls shared_from_this, so the transfer must already be owned by a shared_ptr here.
    const auto transfer = std::make_shared<Transfer>(std::move(request), std::move(onDone));
    transfer->Start();
    return transfer;
}

}  // namespace Platform
