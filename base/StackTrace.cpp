/*
 * Collects return addresses with backtrace, then has dladdr name the module and symbol of each.
 * Offsets count from where the module was loaded, so they hold from one run to the next.
 */
#include "base/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Base {
namespace {

std::string FunctionName(const char* symbol) {
    if (!symbol) return "?";
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                       std::free);
    // A name that can't be demangled, such as a C function's, is used as it stands.
    const std::string name = plain ? plain.get() : symbol;
    return name.substr(0, name.find('('));
}

}  // namespace

std::vector<StackFrame> CaptureStack(int skip, int count) {
    // The first address lies in CaptureStack itself, so one more is skipped: with a skip of 2 and
    // a count of 10, 13 are asked for.
    const int first = skip + 1;
    std::vector<void*> addresses(first + count);
    const int depth = backtrace(addresses.data(), first + count);

    std::vector<StackFrame> frames;
    for (int i = first; i < depth; ++i) {
        // Stays zeroed if dladdr finds nothing, which gives "?" for both names and the whole
        // address as the offset.
        Dl_info place{};
        dladdr(addresses[i], &place);
        frames.push_back(
            {place.dli_fname ? place.dli_fname : "?", FunctionName(place.dli_sname),
             reinterpret_cast<std::uintptr_t>(addresses[i]) - reinterpret_cast<std::uintptr_t>(place.dli_fbase)});
    }
    return frames;
}

}  // namespace Base
