#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace Platform {
class HttpTransfer;
}

namespace Pellam {

// Fetches the bytes behind an http, https or file address over frames. Dropping it cancels the transfer.
class WebRequest final : public Engine::AsyncOperation {
public:
    static constexpr std::string_view kFileScheme = "file://";

    explicit WebRequest(const std::string& url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const override;
    float GetProgress() const override;
    std::size_t GetReceivedBytes() const;

    // Once it is done: why it failed, or else empty; and what arrived.
    std::string GetError() const;
    std::string GetBytes() const;

private:
    struct LocalRead;

    // Exactly one of the two is set.
    std::shared_ptr<Platform::HttpTransfer> m_Transfer;
    std::unique_ptr<LocalRead> m_Local;
};

}  // namespace Pellam
