/*
 * Switches the object off when a capture begins and on again when it ends, if the capture was what
 * hid it.
 */
#include "pellam/sdk/social/ShareHideComponment.h"

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/EventIds.h"
#include "pellam/kernel/EventPayloads.h"

namespace Pellam {

void ShareHideComponment::OnCreate() {
    m_Events.Listen(this, &ShareHideComponment::OnCaptureBegin);
    m_Events.Listen(this, &ShareHideComponment::OnCaptureEnd);
}

void ShareHideComponment::OnCaptureBegin(const ShareCaptureBeginEvent& /*event*/) {
    // Or-ing keeps the flag if a second begin arrives before the end, when the object is already
    // inactive.
    m_HasHidden |= Object().IsActiveSelf();
    Object().SetActive(false);
}

void ShareHideComponment::OnCaptureEnd(const ShareCaptureEndEvent& /*event*/) {
    if (std::exchange(m_HasHidden, false)) Object().SetActive(true);
}

}  // namespace Pellam
