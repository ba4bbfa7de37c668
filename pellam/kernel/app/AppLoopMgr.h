#pragma once

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

// Gives a call every frame to code that isn't a component.
class AppLoopMgr final : public TMonoSingleton<AppLoopMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[App]/AppLoopMgr";

    // A change made during the calls counts from the next frame. An exception is logged, and the subscribers after it
    // miss that frame.
    Signal<> onUpdate;

protected:
    void OnUpdate() override { ERunner::Run(onUpdate); }
};

}  // namespace Pellam
