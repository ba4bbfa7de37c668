/*
 * Drops messages above one shared level, formats the rest and hands them to the console. Both
 * exception overloads end in Write as well, so the level applies to them too.
 */
#include "pellam/kernel/Log.h"

#include <atomic>

#include "base/Console.h"

namespace Pellam {
namespace {

std::atomic<LogLevel> s_Level = LogLevel::Normal;

Base::Severity SeverityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Exception: return Base::Severity::Exception;
        case LogLevel::Error: return Base::Severity::Error;
        case LogLevel::Warning: return Base::Severity::Warning;
        default: return Base::Severity::Info;
    }
}

}  // namespace

LogLevel Log::Level() { return s_Level; }

void Log::SetLevel(LogLevel level) { s_Level = level; }

void Log::Write(LogLevel level, std::string_view msg, std::span<const Base::FormatArg> args) {
    // A greater value is less severe: at Warning (3), an Error (2) passes and a Normal (4) is
    // dropped before any formatting is paid for.
    if (level > Level()) return;
    try {
        Base::Console::Write(SeverityOf(level), args.empty() ? std::string(msg) : Base::FormatList(msg, args));
    } catch (...) {
        // A console listener failed, and there is nowhere left to say so.
    }
}

void Log::e(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

void Log::e(const std::exception_ptr& exception) {
    try {
        // Rethrowing is how the object behind the pointer is reached. It must not be done with a
        // null pointer, which logs nothing here.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        e(known);
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

void LogHelper::LogArray(std::span<const std::string> value) {
    for (const std::string& line : value) Log::i(line);
}

}  // namespace Pellam
