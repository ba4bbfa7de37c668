#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/Console.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Engine {
class DebugOverlay;
}

namespace Pellam {

// Copies everything on the console to "outLog.txt", and shows the latest warnings and errors on the screen. It does
// nothing until InitDebuggerLog is called.
class DebugLogger final : public TMonoSingleton<DebugLogger> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/DebugLogger";
    static constexpr int MAX_DUMP_STACK_LINE = 6;

    // An empty path means the persistent folder. File output starts a fresh file.
    void InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen);

    // Takes one message, from any thread.
    void HandleLog(std::string_view logString, std::string_view stackTrace, Base::Severity type);

    // Adds one line to the screen, with commas between the values. Any thread may call it.
    template <class... T>
    static void SaveLog(const T&... objs) {
        ShowLine({Base::ToString(objs)...});
    }

    // Logs the caller's stack as warnings.
    static void DumpStack();

protected:
    void OnCreate() override;
    void OnUpdate() override { Flush(); }
    void OnDestroy() override;

private:
    static void ShowLine(const std::vector<std::string>& values);

    void StopListening();
    void Flush();
    void Draw(Engine::DebugOverlay& overlay);

    std::string m_Outpath;
    bool m_Dump2Screen = true;
    bool m_Dump2File = true;
    std::optional<int> m_Listener;

    std::mutex m_WriteLock;
    std::string m_WriteTxt;  // The lines that the file has yet to get.
    bool m_IsFailing = false;
};

}  // namespace Pellam
