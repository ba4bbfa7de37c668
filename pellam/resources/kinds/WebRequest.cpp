/*
 * Gives one interface to a local file and an HTTP transfer: the constructor chooses by the scheme,
 * and the getters then ask whichever of the two was set.
 */
#include "pellam/resources/kinds/WebRequest.h"

#include "base/File.h"
#include "engine/assets/Bundle.h"
#include "platform/net/Http.h"

namespace Pellam {

struct WebRequest::LocalRead {
    std::optional<std::string> bytes;
    Engine::TimedOperation delay;
};

WebRequest::WebRequest(const std::string& url) {
    if (url.starts_with(kFileScheme)) {
        m_Local = std::make_unique<LocalRead>();
        m_Local->bytes = Base::ReadFile(url.substr(kFileScheme.size()));
    } else {
        m_Transfer = Platform::SendHttp({.url = url});
    }
}

WebRequest::~WebRequest() {
    if (m_Transfer && !m_Transfer->IsDone()) m_Transfer->Cancel();
}

bool WebRequest::IsDone() const { return m_Local ? m_Local->delay.IsDone() : m_Transfer->IsDone(); }

float WebRequest::GetProgress() const { return m_Local ? m_Local->delay.GetProgress() : m_Transfer->GetProgress(); }

std::size_t WebRequest::GetReceivedBytes() const {
    if (!m_Local) return m_Transfer->GetReceivedBytes();
    return m_Local->bytes ? m_Local->bytes->size() : 0;
}

std::string WebRequest::GetError() const {
    if (!m_Local) return m_Transfer->GetResponse().error;
    // Only a missing value means failure. An empty file has a value of 0 bytes and gives no error.
    return m_Local->bytes ? "" : "The file can't be read";
}

std::string WebRequest::GetBytes() const {
    return m_Local ? m_Local->bytes.value_or("") : m_Transfer->GetResponse().GetText();
}

}  // namespace Pellam
