#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <type_traits>

#include "base/Console.h"

namespace Bench {

// A process can run only one application, so each measurement has its own. Gives nothing when that one fails.
template <class Measure, class Figures = std::invoke_result_t<Measure>>
requires std::is_trivially_copyable_v<Figures> std::optional<Figures> InChild(Measure measure) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    Figures figures{};
    const pid_t child = fork();
    if (child == 0) {
        Base::Console::SetLeastPrinted(Base::Severity::Error);
        const bool measured = Base::Guarded([&] { figures = measure(); });
        _exit(measured && write(ends[1], &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool received = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return received ? std::optional(figures) : std::nullopt;
}

}  // namespace Bench
