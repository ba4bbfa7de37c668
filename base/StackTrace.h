#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Base {

// A running program knows no source lines: `addr2line -e <module> <offset>` finds them.
struct StackFrame {
    std::string module;
    std::string function;  // "?" unless the module exports it.
    std::uintptr_t offset = 0;
};

// At most `count` frames of the calling thread, innermost first, starting `skip` above the caller.
std::vector<StackFrame> CaptureStack(int skip, int count);

}  // namespace Base
