#pragma once

#include <functional>
#include <string_view>

namespace Base {

enum class Severity { Info, Warning, Error, Exception };

// The process's one stream of messages. Each goes to standard error as a line, and to every listener.
// All of it may be used from any thread.
namespace Console {

void Write(Severity severity, std::string_view message);
inline void Info(std::string_view message) { Write(Severity::Info, message); }
inline void Warning(std::string_view message) { Write(Severity::Warning, message); }
inline void Error(std::string_view message) { Write(Severity::Error, message); }
// Reports the exception being handled. Call it only inside a catch block.
void CurrentException();

// Messages below this severity still reach the listeners but aren't printed.
void SetLeastPrinted(Severity severity);

// A listener runs on the thread that wrote, one message at a time. What it writes itself is only printed.
using Listener = std::function<void(Severity, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Console

// Runs the function; an exception is written to the console and the answer is false.
template <class F>
bool Guarded(F&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Console::CurrentException();
        return false;
    }
}

}  // namespace Base
