/*
 * Runs a program to its end with `input` as its standard input and returns what it wrote to
 * standard output. All three streams are memory files, so RunProgram can simply wait for the child
 * and read the results afterwards.
 */
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "tools/pack/Importer.h"

namespace Pack {
namespace {

// A file in memory. Unlike a pipe it never fills up, so nobody has to read while the program writes.
class MemoryFile {
public:
    // pwrite leaves the file position at 0, so the child reads its input from the start.
    explicit MemoryFile(std::string_view bytes = {}) : m_Descriptor(memfd_create("pack", MFD_CLOEXEC)) {
        if (m_Descriptor < 0 ||
            (!bytes.empty() && pwrite(m_Descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))) {
            throw std::runtime_error(Base::Format("Can't make a file in memory: {0}", std::strerror(errno)));
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_Descriptor); }

    int GetDescriptor() const { return m_Descriptor; }
    // Opening the file anew through /proc gives a position of its own; the descriptor's position
    // has moved with what the child wrote.
    std::string Read() const { return Base::ReadFile(Base::Format("/proc/self/fd/{0}", m_Descriptor)).value(); }

private:
    int m_Descriptor;
};

}  // namespace

std::string RunProgram(const std::vector<std::string>& command, std::string_view input) {
    const MemoryFile in(input);
    const MemoryFile out;
    const MemoryFile errors;
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies that dup2 makes lack the close-on-exec flag, so only these three survive in the
    // program.
    posix_spawn_file_actions_adddup2(&actions, in.GetDescriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.GetDescriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.GetDescriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself.
    if (failure != 0)
        throw std::runtime_error(Base::Format("Can't run {0}: {1}", command.front(), std::strerror(failure)));

    // Stays nonzero if waitpid fails, which then counts as a failure of the program.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // Zero means a normal exit with code 0; an exit code or a signal makes it nonzero.
    if (status != 0)
        throw std::runtime_error(Base::Format("{0} failed: {1}", command.front(), Base::Trim(errors.Read())));
    return out.Read();
}

}  // namespace Pack
