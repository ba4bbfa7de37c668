#pragma once

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

// The root of the running application. It starts everything before its first frame, and then turns the engine's
// pause, focus and quit notices into events. Those are what the game saves on, so one listener's exception keeps
// them from no other.
class ApplicationMgrBase : public MonoSingleton {
public:
    // Called every frame.
    Run<> onApplicationUpdate;

protected:
    // The language, and then the three steps below in their order. An exception ends it there.
    void StartApp();

    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    void OnStart() override { StartApp(); }
    void OnUpdate() override { onApplicationUpdate(); }
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationQuit() override;
};

// What the game's own manager, T, derives from.
template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T, ApplicationMgrBase> {};

}  // namespace Pellam
