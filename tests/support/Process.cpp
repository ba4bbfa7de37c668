/*
 * Starts a command with its input, output and errors tied to files in a folder of its own. Files
 * can't fill up like a pipe, so the program never waits for the test to read, and its output can
 * be fetched at any time. The status stays -1 until Wait has collected the process, and after that
 * no signal is sent to its id, which the system may have given to another.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/File.h"
#include "tests/support/Paths.h"

namespace Testing {

Process::Process(std::vector<std::string> command, std::string_view input) {
    static int count = 0;
    // The number keeps several processes of one test apart.
    m_Files = TempFolder() / ("process" + std::to_string(++count));
    if (!Base::WriteFileSafely(m_Files / "in", input)) throw std::runtime_error("Can't write the input");

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (m_Files / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (m_Files / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (m_Files / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    // Searches PATH for the program and returns the error number directly. On failure the
    // constructor throws, so the destructor never signals an id that wasn't set.
    const int failure = posix_spawnp(&m_Id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), command.front());
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) const {
    if (m_Status < 0) kill(m_Id, signal);
}

int Process::Wait() {
    // Later calls return the stored status. A program ended by SIGTERM, signal 15, gives 143.
    if (int status = 0; m_Status < 0 && waitpid(m_Id, &status, 0) == m_Id) {
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return m_Status;
}

std::string Process::GetOutput() const { return Base::ReadFile(m_Files / "out").value_or(""); }
std::string Process::GetErrors() const { return Base::ReadFile(m_Files / "errors").value_or(""); }

}  // namespace Testing
