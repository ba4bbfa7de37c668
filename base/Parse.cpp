/*
 * Reads numbers through one template over std::from_chars, which ignores the locale, and compares
 * words without regard to letter case.
 */
#include "base/Parse.h"

#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace Base {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimView(text);
    // std::from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and fails,
    // rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops short of the end and gives nothing. "inf" and "nan" do parse as floating-point
    // numbers, so they are turned away here.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimView(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Base
