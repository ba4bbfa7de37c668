#pragma once

#include "engine/scene/Component.h"
#include "pellam/Common.h"
#include "pellam/kernel/EventPayloads.h"

namespace Pellam {

// Keeps its object out of the pictures that are taken for sharing, such as the button that takes them.
class ShareHideComponment final : public Engine::Component {
protected:
    void OnCreate() override;

private:
    void OnCaptureBegin(const ShareCaptureBeginEvent& event);
    void OnCaptureEnd(const ShareCaptureEndEvent& event);

    bool m_HasHidden = false;  // An object that was inactive already stays so.
    Subscriptions m_Events;
};

}  // namespace Pellam
