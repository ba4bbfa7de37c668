#pragma once

#include <string>
#include <typeinfo>

namespace Base {

// "Pellam::Timer"
std::string FullTypeName(const std::type_info& type);
// "Timer": without namespaces and template arguments.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Base
