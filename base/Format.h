#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Base {

// One argument of a format: text, a character, a boolean, a number, an enumeration (printed as its number), or
// anything with a ToString().
class FormatArg {
public:
    using Value = std::variant<std::string, bool, std::int64_t, std::uint64_t, float, double>;

    template <class T>
    FormatArg(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_Value = std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, char>) {
            m_Value = std::string(1, value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            m_Value = value;
        } else if constexpr (std::is_unsigned_v<T>) {
            m_Value = static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            m_Value = static_cast<std::int64_t>(value);
        } else {
            m_Value = std::string(value.ToString());
        }
    }

    // The specifiers, each with an optional digit count: D (padded integer), F (fixed), N (fixed, with thousands
    // separators), P (percentage: 75.00%), X (hexadecimal); or a picture such as "00" or "0.##". Halves round away
    // from zero. With none, a float shows 7 significant digits and a double 15 ("1E+07" beyond that), and
    // booleans are "True" and "False". Text ignores the specifier. Nothing depends on the locale.
    std::string ToString(std::string_view specifier = {}) const;

private:
    Value m_Value;
};

// Replaces each {index}, {index:specifier} or {index,width:specifier}; "{{" and "}}" are braces. It never throws:
// a place that is malformed or has no argument stays as it is.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... T>
std::string Format(std::string_view format, const T&... args) {
    const std::array<FormatArg, sizeof...(T)> list{FormatArg(args)...};
    return FormatList(format, list);
}

template <class T>
std::string ToString(const T& value, std::string_view specifier = {}) {
    return FormatArg(value).ToString(specifier);
}

}  // namespace Base
