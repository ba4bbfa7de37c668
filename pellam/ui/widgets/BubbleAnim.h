#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "pellam/Common.h"

// Playful changes of scale, each relative to the scale that the object has now. A negative `loop` is endless.
namespace Pellam::BubbleAnim {

Engine::Tween PlayPopAction(Handle<SceneObject> transform, float duration);
// Squeezes one axis while it stretches the other, `circle` times, dying out.
Engine::Tween PlayBubbleAction(Handle<SceneObject> transform, float duration, float circle, int loop);
// Springs out and back, in `duration` each way.
Engine::Tween PlayBubbleAction2(Handle<SceneObject> transform, float duration, float delay, int loop);
Engine::Tween PlayBreathEffect(Handle<SceneObject> transform, float duration, int loop);

// Lets an object run one tween of each name: the one registered before is completed or killed.
Engine::Tween playTweenToTarget(Handle<SceneObject> obj, Engine::Tween tween, const std::string& name, bool complate);

}  // namespace Pellam::BubbleAnim
