#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <utility>

#include "pellam/Common.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

// The framework's callback: Run<>, Run<int>, Run<bool, Args>. A list of them is a Signal.
template <class... A>
using Run = Delegate<void(A...)>;

// Calls a delegate, a signal or a lambda so that its failure can't break the caller's own sequence. The answer is
// whether it returned normally. An empty delegate counts as a failure.
namespace ERunner {

// Hands the exception back without logging it.
template <class F, class... A>
requires std::invocable<F&, A...>
bool Run(std::exception_ptr& except, F&& run, A&&... args) {
    try {
        if constexpr (requires { run.operator bool(); }) {
            if (!run) throw std::logic_error("Null callback");
        }
        run(std::forward<A>(args)...);
        except = nullptr;
        return true;
    } catch (...) {
        except = std::current_exception();
        return false;
    }
}

template <class F, class... A>
requires std::invocable<F&, A...>
bool Run(F&& run, A&&... args) {
    std::exception_ptr except;
    if (Run(except, run, std::forward<A>(args)...)) return true;
    Log::e(except);
    return false;
}

}  // namespace ERunner
}  // namespace Pellam
