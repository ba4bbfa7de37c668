/*
 * Takes console messages from a listener and hands them on in two ways. Text for the file is
 * queued under m_WriteLock, and Flush appends it at each update and once more at destruction.
 * Warnings and errors also go, with their stack, to a short list of lines that Draw puts on the
 * overlay. That list is static and has its own lock, so SaveLog needs no instance.
 */
#include "pellam/kernel/debug/DebugLogger.h"

#include <deque>
#include <filesystem>

#include "base/File.h"
#include "base/StackTrace.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/ui/DebugOverlay.h"
#include "pellam/kernel/Log.h"

namespace Pellam {
namespace {

constexpr size_t kMostScreenLines = 21;

std::mutex s_LinesLock;
std::deque<std::string> s_Lines;

// The stack above the function that calls this.
[[gnu::noinline]] std::string DescribeStack() {
    std::string text;
    for (const Base::StackFrame& frame : Base::CaptureStack(2, DebugLogger::MAX_DUMP_STACK_LINE - 1)) {
        const std::string module = std::filesystem::path(frame.module).filename().string();
        text += Format("{0}: {1}() :[0x{2:x}]\n", module, frame.function, frame.offset);
    }
    return text;
}

}  // namespace

void DebugLogger::InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen) {
    // A second call would otherwise leave two listeners, and each message would be queued twice.
    StopListening();
    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_Outpath = (dumpPath.empty() ? Engine::App::GetDataFolder().string() : std::string(dumpPath)) + "/outLog.txt";
    Log::i("日志记录文件：{0}", m_Outpath);

    if (dump2File) std::filesystem::remove(m_Outpath);
    if (!dump2File && !dump2Screen) return;
    m_Listener = Base::Console::AddListener([this](Base::Severity type, std::string_view message) {
        HandleLog(message, type == Base::Severity::Info ? "" : DescribeStack(), type);
    });
}

void DebugLogger::HandleLog(std::string_view logString, std::string_view stackTrace, Base::Severity type) {
    if (m_Dump2File) {
        const std::scoped_lock lock(m_WriteLock);
        m_WriteTxt.append(logString).push_back('\n');
    }
    // Message and stack take one place each in the list of 21, so at most ten such pairs stay
    // whole.
    if (type != Base::Severity::Info) {
        SaveLog(logString);
        SaveLog(stackTrace);
    }
}

void DebugLogger::ShowLine(const std::vector<std::string>& values) {
    const std::scoped_lock lock(s_LinesLock);
    // Makes room first, so the oldest line goes and the list never exceeds kMostScreenLines.
    if (s_Lines.size() >= kMostScreenLines) s_Lines.pop_front();
    s_Lines.push_back(Base::Join(values, ", "));
}

void DebugLogger::DumpStack() {
    const std::string stack = DescribeStack();
    if (stack.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(stack);
    Log::w("**********  END STACK **********");
}

void DebugLogger::OnCreate() { Engine::DebugOverlay::Drawing().Add({this, &DebugLogger::Draw}); }

void DebugLogger::OnDestroy() {
    // The listener goes first, so that the last flush comes after the messages it queued.
    StopListening();
    Flush();
}

void DebugLogger::StopListening() {
    if (m_Listener) Base::Console::RemoveListener(*m_Listener);
    m_Listener.reset();
}

void DebugLogger::Flush() {
    std::unique_lock lock(m_WriteLock);
    if (!m_Dump2File || m_WriteTxt.empty()) return;
    // Lines that failed stay to be tried again, so none may get in half.
    const bool written = Base::AppendWhole(m_Outpath, m_WriteTxt);
    if (written) m_WriteTxt.clear();
    // The error logged below comes back through HandleLog, which takes this same lock, and a
    // std::mutex can't be locked twice by one thread.
    lock.unlock();
    // The complaint joins the queue too, so it is made once and not in every frame.
    if (!std::exchange(m_IsFailing, !written) && !written) Log::e("Can't write {0}", m_Outpath);
}

void DebugLogger::Draw(Engine::DebugOverlay& overlay) {
    if (!m_Dump2Screen) return;
    const std::scoped_lock lock(s_LinesLock);
    for (const std::string& line : s_Lines) overlay.Label(line, Color::Red);
}

}  // namespace Pellam
