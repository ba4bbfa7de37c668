#include "pellam/sdk/social/ShareHideComponment.h"

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/EventIds.h"
#include "pellam/kernel/EventSystem.h"

namespace Pellam {

void ShareHideComponment::OnCreate() {
    EventSystem::S()->Register(EngineEventID::OnShareCaptureBegin, {this, &ShareHideComponment::OnCaptureBegin});
    EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, {this, &ShareHideComponment::OnCaptureEnd});
}

void ShareHideComponment::OnCaptureBegin(int /*key*/, const Args& /*args*/) {
    m_HasHidden |= Object().IsActiveSelf();
    Object().SetActive(false);
}

void ShareHideComponment::OnCaptureEnd(int /*key*/, const Args& /*args*/) {
    if (std::exchange(m_HasHidden, false)) Object().SetActive(true);
}

}  // namespace Pellam
