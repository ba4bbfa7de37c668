#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// A server from tests/support/servers/, run by the system's Python on a free loopback port for as long as this
// object lives. The constructor returns once it listens, and throws when it doesn't start.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& script, const std::vector<std::string>& arguments = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int GetPort() const { return m_Port; }
    // A scratch folder of this server, removed with it.
    const std::filesystem::path& GetFolder() const { return m_Folder; }
    // What the server has seen so far, a line for each request, frame or mail.
    std::vector<std::string> GetJournal() const;
    // With the argument "--tls": the throwaway certificate, which names "localhost" only.
    std::string GetCertificate() const { return (m_Folder / "certificate.pem").string(); }
    // Afterwards connections to the port are refused.
    void Stop();

private:
    std::filesystem::path m_Folder;
    pid_t m_Process = -1;
    int m_Channel = -1;  // the server's input and output
    int m_Port = 0;
};

// Python's file server. Beside the files that are put there it answers "/status/<code>" with that status,
// "/stall" never, "/cut" with half of the body that it promises, and "/unannounced/<count>" with that many bytes "x"
// and no length. The journal has "GET /path" lines.
class WebServer : public LoopbackServer {
public:
    explicit WebServer(bool tls = false);

    // `path` starts with a slash, or is empty for the base address.
    std::string GetUrl(const std::string& path = "") const;
    void Put(const std::string& path, const std::string& content) const;

private:
    bool m_Tls;
};

// A loopback port on which nothing listens.
int GetClosedPort();

}  // namespace Testing
