#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A program running beside the test. It is killed if it is still running when this object ends.
class Process {
public:
    // Start the command with "env" to give it variables.
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    Process(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    // Its exit status, or 128 plus the signal that ended it.
    int Wait();
    // What it has written so far.
    std::string GetOutput() const;
    std::string GetErrors() const;

private:
    std::filesystem::path m_Files;
    pid_t m_Id = 0;
    int m_Status = -1;
};

}  // namespace Testing
