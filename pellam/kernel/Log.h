#pragma once

#include <concepts>
#include <exception>
#include <span>
#include <string_view>

#include "base/Format.h"

namespace Pellam {

enum class LogLevel { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

// The one way the framework and the game write to the console. A message is a format with {0}-style places; without
// arguments it is written as it is. Logging never throws, and any thread may do it.
namespace Log {

// Messages above this level are dropped. It starts at Normal.
LogLevel Level();
void SetLevel(LogLevel level);

void Write(LogLevel level, std::string_view msg, std::span<const Base::FormatArg> args = {});

template <class... A>
void i(std::string_view msg, const A&... args) {
    Write(LogLevel::Normal, msg, std::array<Base::FormatArg, sizeof...(A)>{args...});
}
template <class T>
requires(!std::convertible_to<T, std::string_view>) void i(const T& msg) { i("{0}", msg); }

template <class... A>
void w(std::string_view msg, const A&... args) {
    Write(LogLevel::Warning, msg, std::array<Base::FormatArg, sizeof...(A)>{args...});
}

template <class... A>
void e(std::string_view msg, const A&... args) {
    Write(LogLevel::Error, msg, std::array<Base::FormatArg, sizeof...(A)>{args...});
}

void e(const std::exception& exception);
// For `catch (...)`: Log::e(std::current_exception()).
void e(const std::exception_ptr& exception);

}  // namespace Log

namespace LogHelper {

void LogArray(std::span<const std::string> value);

}  // namespace LogHelper
}  // namespace Pellam
