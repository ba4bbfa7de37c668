#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace Engine {

enum class Axis { X, Y, Z };

// How a rotation gets to its angles.
enum class Turn {
    Shortest,
    // Each Euler angle runs from its present value, within 0 to 360, to the given one: (0, 0, 360) is a whole circle.
    Unwrapped,
};

// Starts tweens. A target is a scene object or a component; an object's tweens are not its components' tweens.
namespace Tweens {

// The ease of tweens made from now on. It starts as Linear, and sequences always do.
void SetDefaultEase(Ease ease);

// End every tween that has this target, and every whole sequence that holds such a tween.
void KillAll(Handle<Base::Tracked> target);
void CompleteAll(Handle<Base::Tracked> target);
bool IsAnyActive(Handle<Base::Tracked> target);

Sequence MakeSequence();
// Changes nothing; it is there for its WhenDone.
Tween Pause(float seconds);

Tween Move(Handle<SceneObject> object, Vector3 to, float seconds);
Tween Move(Handle<SceneObject> object, Axis axis, float to, float seconds);
Tween MoveLocal(Handle<SceneObject> object, Vector3 to, float seconds);
Tween MoveLocal(Handle<SceneObject> object, Axis axis, float to, float seconds);

Tween Scale(Handle<SceneObject> object, Vector3 to, float seconds);
Tween Scale(Handle<SceneObject> object, float to, float seconds);
Tween Scale(Handle<SceneObject> object, Axis axis, float to, float seconds);

Tween Rotate(Handle<SceneObject> object, Vector3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Handle<SceneObject> object, Vector3 degrees, float seconds, Turn turn = Turn::Shortest);
// Adds a turn about the object's own axes to whatever else rotates it.
Tween RotateBy(Handle<SceneObject> object, Vector3 degrees, float seconds);

// Kicks the local value out by `punch` and lets it swing back to rest, `swingsPerSecond` counting each side as one.
// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchPosition(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond = 10,
                    float elasticity = 1);
Tween PunchRotation(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond = 10,
                    float elasticity = 1);
Tween PunchScale(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond = 10,
                 float elasticity = 1);

// Goes to `to` in `jumps` arcs that rise `height` above the straight way.
Tween Jump(Handle<SceneObject> object, Vector3 to, float height, int jumps, float seconds);
Tween JumpLocal(Handle<SceneObject> object, Vector3 to, float height, int jumps, float seconds);

// Goes from where it is through the world points on a Catmull-Rom curve, at an even speed. `resolution` is the
// number of pieces that each stretch between two points is measured in.
Tween FollowPath(Handle<SceneObject> object, std::vector<Vector3> points, float seconds, int resolution = 10);

namespace Detail {

// A tween whose change is kept beside its clock, in one allocation: stepping the many short tweens of the UI
// touches little memory. `Start` runs once, when the tween first moves, and gives what shows the progress, which
// every step then reads, and so lies next to the clock.
template <class Start>
class StartedState final : public TweenState {
public:
    explicit StartedState(Start start) : m_Start(std::move(start)) {}

private:
    void Show(float progress) override {
        if (!m_Show) m_Show.emplace(m_Start());
        (*m_Show)(progress);
    }

    void PrefetchShown() const override { __builtin_prefetch(&m_Show); }

    std::optional<std::invoke_result_t<Start&>> m_Show;
    Start m_Start;
};

// Adds a new tween with the default ease to the running ones.
Tween Launch(const std::shared_ptr<TweenState>& state, float seconds);

template <class Start>
Tween Make(Handle<Base::Tracked> target, float seconds, Start start) {
    return Launch(std::make_shared<StartedState<Start>>(std::move(start)), seconds).AddTarget(target);
}

}  // namespace Detail

// What all the others are made of. `start` runs once, when the tween first moves, and gives the function that
// shows the eased progress, which may lie outside 0 to 1. Neither runs once the target is gone. The target may be
// `{}`, for a tween that touches no object.
using Show = std::function<void(float progress)>;
Tween Custom(Handle<Base::Tracked> target, float seconds, std::function<Show()> start);

// Any number, vector or colour, from what `get` gives at the start. Whole numbers are rounded to the nearest.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Value(Handle<Base::Tracked> target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Detail::Make(target, seconds, [get, set, to] {
        return [from = get(), set, to](float progress) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(std::llround(std::lerp(double(from), double(to), double(progress)))));
            } else {
                set(progress == 1 ? to : from + (to - from) * progress);
            }
        };
    });
}

// The same between two known values.
template <class T, class Set>
Tween Between(Handle<Base::Tracked> target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Value(
        target, [from] { return from; }, set, to, seconds);
}

// The same through a pair of accessors: Property(camera, &Camera::GetSize, &Camera::SetSize, 5, 0.3f).
template <class C, class Get, class Set>
Tween Property(Handle<C> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, C&>> to, float seconds) {
    return Value(
        target, [target, get] { return std::invoke(get, *target); },
        [target, set](const auto& value) { std::invoke(set, *target, value); }, to, seconds);
}

}  // namespace Tweens
}  // namespace Engine
