#include "pellam/AbstractApplicationMgr.h"

#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/tables/I18Mgr.h"

namespace Pellam {

void ApplicationMgrBase::StartApp() {
    RandomHelper::Reseed();
    I18Mgr::S()->Init();
    InitThirdLibConfig();
    InitAppEnvironment();
    StartGame();
}

void ApplicationMgrBase::OnApplicationPause(bool pauseStatus) {
    EventSystem::S()->SendGuarded(EngineEventID::OnApplicationPauseChange, {pauseStatus});
    EventSystem::S()->SendGuarded(EngineEventID::OnAfterApplicationPauseChange, {pauseStatus});
}

void ApplicationMgrBase::OnApplicationFocus(bool focusStatus) {
    EventSystem::S()->SendGuarded(EngineEventID::OnApplicationFocusChange, {focusStatus});
    EventSystem::S()->SendGuarded(EngineEventID::OnAfterApplicationFocusChange, {focusStatus});
}

void ApplicationMgrBase::OnApplicationQuit() {
    SetIsApplicationQuit(true);
    EventSystem::S()->SendGuarded(EngineEventID::OnApplicationQuit);
}

}  // namespace Pellam
