/*
 * Runs a Python script as a child process and talks to it over a socket pair that serves as its
 * input and output. The constructor makes a scratch folder, passes it to the script, and waits for
 * the line in which the script reports its port. That folder is the other link between both sides:
 * files for the web server go into it and the journal is read from it. Stop ends the process, and
 * the destructor then removes the folder.
 */
#include "tests/support/LoopbackServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/Paths.h"

namespace Testing {
namespace {

std::filesystem::path CreateScratchFolder() {
    // mkdtemp replaces the X's in place, so the string afterwards holds the path of the new
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "torvane-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't create " + pattern);
    return pattern;
}

// Reads up to the line break, one byte at a time so that nothing behind it is consumed. "8123" and
// a line break give 8123; a stream that ends early or text that is no number gives 0.
int ReadPort(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return std::atoi(line.c_str());
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& script, const std::vector<std::string>& arguments)
    : m_Folder(CreateScratchFolder()) {
    // A proxy from the developer's environment can't reach this machine's loopback.
    setenv("no_proxy", "*", 1);

    std::vector<std::string> words = {"/usr/bin/python3", "-B", SourceFolder() / "tests/support/servers" / script,
                                      m_Folder};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of `words`, so they are taken only after its last
    // insertion, which could have moved the strings.
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of unrelated child processes. The copies that dup2 makes
    // for the server don't inherit the flag and stay open.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawn(&m_Process, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) m_Process = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the server's end is open, ReadPort would wait forever for a server that
    // died without a word.
    close(ends[1]);
    m_Channel = ends[0];

    m_Port = ReadPort(m_Channel);
    // A failed spawn arrives here too, since the channel then ends at once. The destructor doesn't
    // run for a constructor that throws, so the cleanup is done by hand.
    if (m_Port == 0) {
        Stop();
        std::filesystem::remove_all(m_Folder);
        throw std::runtime_error(script + " didn't start");
    }
}

LoopbackServer::~LoopbackServer() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

std::vector<std::string> LoopbackServer::GetJournal() const {
    std::vector<std::string> lines;
    std::ifstream journal(m_Folder / "journal");
    for (std::string line; std::getline(journal, line);) lines.push_back(line);
    return lines;
}

// Can be called repeatedly, as the destructor does after a test's own call: the ids are reset to
// -1 and then skipped. Waiting for the killed process makes sure that it is gone on return.
void LoopbackServer::Stop() {
    if (m_Process > 0) {
        kill(m_Process, SIGKILL);
        waitpid(m_Process, nullptr, 0);
    }
    if (m_Channel >= 0) close(m_Channel);
    m_Process = -1;
    m_Channel = -1;
}

WebServer::WebServer(bool tls)
    : LoopbackServer("web.py", tls ? std::vector<std::string>{"--tls"} : std::vector<std::string>{}), m_Tls(tls) {}

std::string WebServer::GetUrl(const std::string& path) const {
    return (m_Tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(GetPort()) + path;
}

void WebServer::Put(const std::string& path, const std::string& content) const {
    // Because `path` brings its own slash, "/a/b.txt" lands in files/a/b.txt under the scratch
    // folder.
    const std::filesystem::path file = GetFolder() / ("files" + path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

int GetClosedPort() {
    // The socket stays bound without listening, so that no other test's server can be given the port.
    static const int s_Port = [] {
        setenv("no_proxy", "*", 1);
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Binding to port 0 lets the system choose a free port, which getsockname then reads back.
        // The descriptor stays open until the process ends.
        if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
            throw std::runtime_error("Can't reserve a port");
        }
        return ntohs(address.sin_port);
    }();
    return s_Port;
}

}  // namespace Testing
