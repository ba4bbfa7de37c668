#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

inline constexpr int kHttpOk = 200;

struct HttpRequest {
    std::string url;  // http or https; anything else fails without a connection
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    float timeoutSeconds = 0;  // for one whole attempt; 0 is no limit
    int stallSeconds = 30;     // an attempt fails when nothing arrives for this long
    int retries = 0;           // further attempts after one that got no answer, or a 5xx
    float retryDelaySeconds = 0;
    std::size_t maxBodyBytes = std::size_t{256} << 20;
};

struct HttpResponse {
    int status = 0;  // 0 when no complete answer arrived
    std::vector<std::uint8_t> body;
    std::string error;  // empty exactly when the status is 2xx

    bool IsOk() const { return error.empty(); }
    std::string GetText() const { return {body.begin(), body.end()}; }
};

// One request on its way. Main thread only. Letting go of it doesn't stop it; Cancel does.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // From 0 to 1. It stays 0 until the end when the server names no length.
    virtual float GetProgress() const = 0;
    virtual std::size_t GetReceivedBytes() const = 0;
    // Turns true just before the completion runs; the response is empty until then.
    virtual bool IsDone() const = 0;
    virtual const HttpResponse& GetResponse() const = 0;
    // The completion will not run, and the transfer is done with an error. Harmless to repeat.
    virtual void Cancel() = 0;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// Starts a request and returns at once. The work happens on the network thread; redirects are followed, and
// certificates and host names are verified. `onDone` runs once, on the main thread, in a later frame. Every failure
// is reported in the response. A routine may leave `onDone` out and poll the transfer instead.
std::shared_ptr<HttpTransfer> SendHttp(HttpRequest request, HttpCompletion onDone = {});

}  // namespace Platform
