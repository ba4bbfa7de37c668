/*
 * Turns polled key states into callbacks by comparing the state of this frame with that of the
 * last update.
 */
#include "pellam/kernel/app/KeyboardInputter.h"

namespace Pellam {

void KeyboardInputter::KeyCodeMonitor::Update() {
    const bool wasPressing = std::exchange(isPressing, Engine::Input::IsKeyDown(keyCode));
    if (isPressing) {
        (wasPressing ? press : begin)();
    } else if (wasPressing) {
        end();
    }
}

void KeyboardInputter::RegisterKeyCodeMonitor(Engine::Key code, Run<> begin, Run<> end, Run<> press) {
    m_MonitorList.push_back({code, std::move(begin), std::move(end), std::move(press)});
}

void KeyboardInputter::LateUpdate() {
    // Nothing is polled while disabled, so a key let go meanwhile gets its end at the first update
    // after enabling.
    if (!m_IsEnable) return;
    // A callback may release the monitors.
    for (size_t i = m_MonitorList.size(); i-- > 0 && i < m_MonitorList.size();) m_MonitorList[i].Update();
}

}  // namespace Pellam
