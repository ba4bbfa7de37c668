/*
 * Compares memory figures with limits in megabytes and draws such figures on the debug overlay.
 * MonitorMemorySize checks total and heap memory separately, each with its own pair of static
 * flags that carry the state from one check to the next, so one call may report both. Drawing
 * doesn't depend on the checks and fetches its own figures.
 */
#include "pellam/resources/MemoryMgr.h"

#include "base/Console.h"
#include "engine/ui/DebugOverlay.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/kinds/AssetBundleRes.h"

namespace Pellam {
namespace {

constexpr float kArmingShare = 0.7f;

// True once for each rise above the limit.
bool HasCrossed(int64_t bytes, int limit, bool& armed, bool& reported) {
    const float used = MemoryMgr::ByteToM(bytes);
    // Only recorded here; the answer rests on the other flag. With a limit of 170 this turns true
    // above 119.
    armed = used > kArmingShare * static_cast<float>(limit);
    // Stores the new state and hands back the old one. With a limit of 170, the readings 160, 175,
    // 180, 165, 171 are reported at 175 and 171, since 165 ended the first excess. Exactly 170 is
    // no excess.
    const bool wasReported = std::exchange(reported, used > static_cast<float>(limit));
    return reported && !wasReported;
}

}  // namespace

void MemoryMgr::Describe(Engine::Fields<MemoryMgr>& fields) {
    fields.Optional("m_MaxMemoryUse", &MemoryMgr::m_MaxMemoryUse);
    fields.Optional("m_MaxHeapMemoryUse", &MemoryMgr::m_MaxHeapMemoryUse);
    fields.Optional("m_DisplayOnGUI", &MemoryMgr::m_DisplayOnGUI);
}

float MemoryMgr::ByteToM(int64_t byteCount) { return static_cast<float>(byteCount) / (1 << 20); }

void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::MonitorMemorySize(const Platform::Device::MemoryUse& use) {
    if (HasCrossed(use.reserved, m_MaxMemoryUse, s_isFreeMemory, s_isFreeMemory2)) {
        Base::Console::Error(Format("总内存超标告警 ！当前总内存使用量： {0}M", ByteToM(use.allocated)));
    }
    if (HasCrossed(use.heapUsed, m_MaxHeapMemoryUse, s_isFreeHeapMemory, s_isFreeHeapMemory2)) {
        Base::Console::Error(Format("堆内存超标告警 ！当前堆内存使用量： {0}M", ByteToM(use.heapUsed)));
    }
}

void MemoryMgr::OnCreate() { Engine::DebugOverlay::Drawing().Add({this, &MemoryMgr::Draw}); }

void MemoryMgr::Draw(Engine::DebugOverlay& overlay) {
    // Tested at each draw, so the callback stays registered while the display is off.
    if (!m_DisplayOnGUI) return;
    const Platform::Device::MemoryUse use = Platform::Device::GetMemoryUse();
    overlay.Label(Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(use.reserved), ByteToM(use.allocated)));
    overlay.Label(Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(use.heapSize), ByteToM(use.heapUsed)));
    const Handle<ResMgr> resources = ResMgr::Existing();
    // The handle may be null, and the resource count then shows as 0.
    overlay.Label(Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(),
                         resources ? resources->totalResCount() : 0, AssetBundleRes::s_ActiveCount));
}

}  // namespace Pellam
