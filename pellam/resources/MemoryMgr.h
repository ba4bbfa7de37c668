#pragma once

#include <cstdint>

#include "pellam/kernel/MonoSingleton.h"
#include "platform/system/Device.h"

namespace Engine {
class DebugOverlay;
}

namespace Pellam {

// Shows memory figures on the screen and, when asked to check them, reports each crossing of a limit once.
class MemoryMgr final : public TMonoSingleton<MemoryMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[App]/MemoryMgr";

    // Whether the last check found all memory, or the heap, above 70% of its limit.
    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeHeapMemory = false;

    static void Describe(Engine::Fields<MemoryMgr>& fields);
    static float ByteToM(int64_t byteCount);

    void Init();
    void MonitorMemorySize(const Platform::Device::MemoryUse& use = Platform::Device::GetMemoryUse());

protected:
    void OnCreate() override;

private:
    void Draw(Engine::DebugOverlay& overlay);

    // Whether the present excess has been reported.
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory2 = false;

    int m_MaxMemoryUse = 170;  // Megabytes.
    int m_MaxHeapMemoryUse = 50;
    bool m_DisplayOnGUI = true;
};

}  // namespace Pellam
