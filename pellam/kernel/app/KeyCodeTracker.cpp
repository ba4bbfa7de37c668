/*
 * Polls Escape and offers a press on the event bus with one reused info object. Its flag is read
 * as soon as Send returns, so a listener must mark it before then.
 */
#include "pellam/kernel/app/KeyCodeTracker.h"

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "pellam/kernel/EventPayloads.h"

namespace Pellam {
namespace {

constexpr double kPairSeconds = 2;

}  // namespace

KeyCodeTracker::PressKeyRecord::PressKeyRecord() : m_PressTime(Engine::Time::RealSeconds()) {}

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
    return Engine::Time::RealSeconds() - m_PressTime <= kPairSeconds;
}

void KeyCodeTracker::LateUpdate() {
    if (Engine::Input::WasKeyPressed(Engine::Key::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    m_BackKeyDownInfo->Reset();
    Events::Send(BackKeyDownEvent{m_BackKeyDownInfo});
    if (m_BackKeyDownInfo->IsProcess()) return;

    // Presses at 10.0, 11.5 and 12.0 seconds call the default listener, nothing, and the default
    // listener again, because a pair clears its record.
    if (m_CurPressKeyRecord && m_CurPressKeyRecord->canActionTime()) {
        m_CurPressKeyRecord.reset();
    } else {
        m_CurPressKeyRecord = PressKeyRecord();
        m_DefaultProcessListener();
    }
}

}  // namespace Pellam
