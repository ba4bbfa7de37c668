/*
 * Turns the names in type_info into readable ones by demangling, falling back to the raw name when
 * that fails.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, as they may hold colons: "A::B<C::D>" becomes "A::B", then "B".
    name = name.substr(0, name.find('<'));
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Base
