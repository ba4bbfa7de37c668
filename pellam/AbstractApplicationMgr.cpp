/*
 * Runs the start-up steps in a fixed order and passes the engine's pause, focus and quit notices
 * on as guarded events.
 */
#include "pellam/AbstractApplicationMgr.h"

#include "pellam/kernel/EventPayloads.h"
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
    Events::SendGuarded(PauseChangeEvent{pauseStatus});
    // Sent second, so a listener to this event finds the work of the PauseChangeEvent listeners
    // already done.
    Events::SendGuarded(AfterPauseChangeEvent{pauseStatus});
}

void ApplicationMgrBase::OnApplicationFocus(bool focusStatus) {
    Events::SendGuarded(FocusChangeEvent{focusStatus});
    Events::SendGuarded(AfterFocusChangeEvent{focusStatus});
}

void ApplicationMgrBase::OnApplicationQuit() {
    // Set before the event, so that listeners already see the application as quitting.
    SetIsApplicationQuit(true);
    Events::SendGuarded<QuitEvent>();
}

}  // namespace Pellam
