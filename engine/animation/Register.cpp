/*
 * Registers the animation components and two document assets, then hooks the clip runners into two
 * phases: Animation advances their clips, and LateUpdate poses culled rigs that have come into
 * view.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CameraShaker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/App.h"

namespace Engine {

void RegisterAnimation() {
    RegisterComponents<Animator, ClipPlayer, CameraShaker>();
    RegisterDocumentAsset<AnimationClip>();
    RegisterDocumentAsset<AnimatorController>();
    App::AddSystem(Phase::Animation, &ClipRunner::AdvanceAll);
    App::AddSystem(Phase::LateUpdate, &ClipRunner::CatchUpAll);
}

}  // namespace Engine
