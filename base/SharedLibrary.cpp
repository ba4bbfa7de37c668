/*
 * Wraps dlopen and dlsym, turning a failure of either into an exception.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Base {

// The file name is kept as a pointer for Symbol's message, so it must outlive this object.
// RTLD_NOW makes unresolved functions fail here rather than when called.
SharedLibrary::SharedLibrary(const char* fileName, const char* what)
    : m_FileName(fileName), m_Handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_Handle) throw std::runtime_error(std::string(what) + " can't be loaded: " + dlerror());
}

void* SharedLibrary::Symbol(const char* name) const {
    void* const symbol = dlsym(m_Handle, name);
    if (!symbol) throw std::runtime_error(std::string(m_FileName) + " has no " + name);
    return symbol;
}

}  // namespace Base
