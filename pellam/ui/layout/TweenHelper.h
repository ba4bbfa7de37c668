#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Image;
class ScrollArea;
class Text;
}  // namespace Engine

namespace Pellam {

// An object's turn about z as a plain number, which unlike a rotation can be tweened past a whole circle.
class TransformHandler final : public Base::Tracked {
public:
    explicit TransformHandler(Handle<SceneObject> target) : m_Target(target) {}

    float degreeValue() const { return m_DegreeValue; }
    void SetDegreeValue(float degrees);
    static Quaternion Degree2Quaternion(float degree) { return Engine::FromEuler({0, 0, degree}); }

private:
    Handle<SceneObject> m_Target;
    float m_DegreeValue = 0;
};

namespace TweenExtend {

Engine::Tween DoScrollHorizontal(Handle<Engine::ScrollArea> target, float endValue, float duration);
Engine::Tween DoScrollVertical(Handle<Engine::ScrollArea> target, float endValue, float duration);
Engine::Tween DoCustomRotate(Handle<TransformHandler> handler, float endValue, float duration);

}  // namespace TweenExtend

// Each gives an empty tween when it has nothing to work on.
namespace TweenHelper {

// Types the text out, at `speed` seconds a character.
Engine::Tween DoText(Handle<Engine::Text> label, const std::string& context, float speed);
Engine::Tween DoDelay(float duration);
// Grows the image, holds it, shrinks it away, and then passes `bWin` to the callback.
Engine::Tween DoSpriteScale(Handle<Engine::Image> image, Run<bool> callback, bool bWin);
// Swells to that scale and back, within `duration` each time.
Engine::Tween DoScale(Handle<SceneObject> target, float dstValue, float duration, int loop = Engine::kEndless);

}  // namespace TweenHelper
}  // namespace Pellam
