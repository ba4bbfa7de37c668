/*
 * Turns an argument into text, and words the error for one read as the wrong type.
 */
#include "base/Args.h"

#include <stdexcept>

#include "base/Format.h"
#include "base/TypeName.h"

namespace Base {
namespace {

// Compares the held type with each listed one. The match is exact, so at most one assigns, and a
// type off the list leaves the result empty.
template <class... T>
std::optional<std::string> PrintAs(const std::any& value) {
    std::optional<std::string> text;
    ((value.type() == typeid(T) ? void(text = Base::ToString(std::any_cast<const T&>(value))) : void()), ...);
    return text;
}

}  // namespace

void ThrowWrongArg(const std::type_info& wanted, const std::type_info& held) {
    throw std::logic_error(Format("Argument is {0}, not {1}", FullTypeName(held), FullTypeName(wanted)));
}

std::string Arg::ToString() const {
    if (IsNull()) return {};
    auto text = PrintAs<std::string, bool, int, unsigned, long, unsigned long, long long, float, double>(m_Value);
    return text ? *std::move(text) : FullTypeName(m_Value.type());
}

}  // namespace Base
