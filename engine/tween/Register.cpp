/*
 * Has the app advance all tweens in its Tweens phase and drop them at shutdown.
 */
#include "engine/tween/Register.h"

#include "engine/app/App.h"
#include "engine/tween/TweenState.h"

namespace Engine {

void RegisterTween() {
    App::AddSystem(Phase::Tweens, &TweenState::AdvanceAll);
    App::AtShutdown(&TweenState::DropAll);
}

}  // namespace Engine
