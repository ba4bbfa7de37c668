/*
 * Builds the ready-made tweens out of closures and enters them among the running ones. Most hand
 * Detail::Make a start function that waits until the tween first moves, after its delay. It then
 * reads the object's present value and gives the function that turns eased progress into a new
 * value. Making a tween therefore moves nothing yet, and one that waits behind another begins from
 * wherever the object is by then. The default ease is the one state shared here, copied into a
 * tween as it is launched.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/Path.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

Ease g_DefaultEase = Ease::Linear;

// One of an object's placement values.
template <class T>
struct Placement {
    // The pointers match by exact signature, so a setter that takes its value by const reference
    // would not compile here.
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};
constexpr Placement<Vector3> kPosition{&SceneObject::GetPosition, &SceneObject::SetPosition};
constexpr Placement<Vector3> kLocalPosition{&SceneObject::GetLocalPosition, &SceneObject::SetLocalPosition};
constexpr Placement<Vector3> kScale{&SceneObject::GetLocalScale, &SceneObject::SetLocalScale};
constexpr Placement<Vector3> kLocalEuler{&SceneObject::GetLocalEuler, &SceneObject::SetLocalEuler};
constexpr Placement<Quaternion> kRotation{&SceneObject::GetRotation, &SceneObject::SetRotation};
constexpr Placement<Quaternion> kLocalRotation{&SceneObject::GetLocalRotation, &SceneObject::SetLocalRotation};

// Sets the value to `curve(start value, progress)`.
template <class T, class Curve>
Tween Drive(Handle<SceneObject> object, Placement<T> value, float seconds, Curve curve) {
    // The object is the tween's target as well as a capture: a tween whose target has died is no
    // longer shown, so the closures can dereference the handle without asking.
    return Detail::Make(object, seconds, [=] {
        // `from` is read once and kept, so each further loop starts from the same value and
        // rounding does not add up from step to step.
        return [=, from = (*object.*value.get)()](float progress) { (*object.*value.set)(curve(from, progress)); };
    });
}

Tween DriveTo(Handle<SceneObject> object, Placement<Vector3> value, Vector3 to, float seconds) {
    // Going through Value, the last step sets exactly `to` instead of a sum that may be rounded.
    return Property(object, value.get, value.set, to, seconds);
}

Tween DriveAxis(Handle<SceneObject> object, Placement<Vector3> value, Axis axis, float to, float seconds) {
    // Relies on Axis counting X, Y, Z from 0, in the order of the vector's components.
    const int index = static_cast<int>(axis);
    const auto set = [=](float number) {
        // The whole vector is read afresh at each step and one component replaced, so a tween on X
        // and another on Y can run on the same object without undoing each other.
        Vector3 vector = (*object.*value.get)();
        vector[index] = number;
        (*object.*value.set)(vector);
    };
    return Value(
        object, [=] { return (*object.*value.get)()[index]; }, set, to, seconds);
}

Tween DriveRotation(Handle<SceneObject> object, Placement<Quaternion> value, Vector3 degrees, float seconds,
                    Turn turn) {
    return Drive(object, value, seconds, [=](Quaternion from, float progress) {
        // The angles are mixed as plain numbers, so they can pass half a circle: from 90 to 360
        // degrees, halfway is 225. The slerp below takes the shorter way round, and would not move
        // at all for a whole circle.
        if (turn == Turn::Unwrapped) return FromEuler(glm::mix(ToEuler(from), degrees, progress));
        return glm::normalize(glm::slerp(from, FromEuler(degrees), progress));
    });
}

Tween DrivePunch(Handle<SceneObject> object, Placement<Vector3> value, Vector3 punch, float seconds,
                 int swingsPerSecond, float elasticity) {
    // A whole number of swings makes the sine end at zero: 10 a second for 0.5 seconds gives 5. At
    // least two leave room for a swing to each side, and keep the divisor below at 0.75 or more.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(swingsPerSecond) * seconds));
    return Drive(object, value, seconds, [=](Vector3 from, float progress) {
        const float swing = std::sin(progress * swings * kPi);
        // The first swing is at its widest half a swing in, and there it has the whole punch.
        const float strength = Clamp01((1 - progress) / (1 - 0.5f / swings));
        // With 5 swings the first peak is at progress 0.1, with strength 0.9 / 0.9 = 1. The
        // second, at 0.3, goes the other way with 0.7 / 0.9, about 0.78, times the elasticity. At
        // progress 1 the strength is 0, which gives back `from`.
        return from + punch * (swing * strength * (swing < 0 ? Clamp01(elasticity) : 1));
    });
}

Tween DriveJump(Handle<SceneObject> object, Placement<Vector3> value, Vector3 to, float height, int jumps,
                float seconds) {
    return Drive(object, value, seconds, [=](Vector3 from, float progress) {
        // The fraction restarts for each jump, and 4 * arc * (1 - arc) is 0 at both ends and 1 in
        // the middle. With two jumps, progress 0.25 is at full height, and 0.5 and 1 are back on
        // the straight line. Fewer than one jump counts as one.
        const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(from, to, progress) + kUp * (height * 4 * arc * (1 - arc));
    });
}

std::vector<std::shared_ptr<TweenState>> FindByTarget(Handle<Base::Tracked> target) {
    return TweenState::GetRunning(target.GetLife());
}

}  // namespace

Tween Detail::Launch(const std::shared_ptr<TweenState>& state, float seconds) {
    // Written directly, without TimingChanged, as no sequence can hold the tween yet. Nothing is
    // shown before a later AdvanceAll, so the caller still has time to set a delay, loops or
    // another ease.
    state->seconds = seconds;
    state->ease = g_DefaultEase;
    TweenState::Launch(state);
    return Tween(state);
}

void SetDefaultEase(Ease ease) { g_DefaultEase = ease; }

// Killing a tween changes nothing that decides whether another one is listed.
void KillAll(Handle<Base::Tracked> target) {
    // Kill only marks the tween as ended: the value stays where it was, whenDone does not run, and
    // the next AdvanceAll takes the tween off the list.
    TweenState::ForEachRunning(target.GetLife(), [](TweenState& state) { state.Kill(); });
}

void CompleteAll(Handle<Base::Tracked> target) {
    // Complete runs callbacks, which may start tweens and so change the list; hence the copy,
    // which also keeps the tweens alive meanwhile. One that an earlier callback has killed is not
    // shown again, as Seek does nothing once a tween has ended.
    for (const auto& state : FindByTarget(target)) state->Complete();
}

bool IsAnyActive(Handle<Base::Tracked> target) {
    bool any = false;
    TweenState::ForEachRunning(target.GetLife(), [&any](TweenState& /*state*/) { any = true; });
    return any;
}

Sequence MakeSequence() {
    // Goes past Detail::Launch, as an ease on the whole sequence would bend the timing of its
    // steps. Its length starts at 0 and grows with each step added.
    const auto state = std::make_shared<SequenceState>();
    TweenState::Launch(state);
    return Sequence(state);
}

// The plain state shows nothing and is given no target, so KillAll and CompleteAll do not find it
// by an object.
Tween Pause(float seconds) { return Detail::Launch(std::make_shared<TweenState>(), seconds); }

Tween Custom(Handle<Base::Tracked> target, float seconds, std::function<Show()> start) {
    return Detail::Make(target, seconds, std::move(start));
}

Tween Move(Handle<SceneObject> object, Vector3 to, float seconds) { return DriveTo(object, kPosition, to, seconds); }

Tween Move(Handle<SceneObject> object, Axis axis, float to, float seconds) {
    return DriveAxis(object, kPosition, axis, to, seconds);
}

Tween MoveLocal(Handle<SceneObject> object, Vector3 to, float seconds) {
    return DriveTo(object, kLocalPosition, to, seconds);
}

Tween MoveLocal(Handle<SceneObject> object, Axis axis, float to, float seconds) {
    return DriveAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Scale(Handle<SceneObject> object, Vector3 to, float seconds) { return DriveTo(object, kScale, to, seconds); }

Tween Scale(Handle<SceneObject> object, float to, float seconds) { return Scale(object, Vector3(to), seconds); }

Tween Scale(Handle<SceneObject> object, Axis axis, float to, float seconds) {
    return DriveAxis(object, kScale, axis, to, seconds);
}

Tween Rotate(Handle<SceneObject> object, Vector3 degrees, float seconds, Turn turn) {
    return DriveRotation(object, kRotation, degrees, seconds, turn);
}

Tween RotateLocal(Handle<SceneObject> object, Vector3 degrees, float seconds, Turn turn) {
    return DriveRotation(object, kLocalRotation, degrees, seconds, turn);
}

Tween RotateBy(Handle<SceneObject> object, Vector3 degrees, float seconds) {
    return Detail::Make(object, seconds, [=] {
        // `added` is the turn put on so far. Each step takes it off and puts on the new one: for
        // 90 degrees, going from progress 0.5 to 0.75 removes 45 and adds 67.5. No start rotation
        // is kept, which leaves room for others to turn the object too.
        return [=, added = kNoRotation](float progress) mutable {
            const Quaternion wanted = FromEuler(degrees * progress);
            // The conjugate undoes a rotation only at unit length, and each result feeds the next
            // step, so normalizing keeps rounding errors from growing.
            object->SetLocalRotation(glm::normalize(object->GetLocalRotation() * glm::conjugate(added) * wanted));
            added = wanted;
        };
    });
}

Tween PunchPosition(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond, float elasticity) {
    return DrivePunch(object, kLocalPosition, punch, seconds, swingsPerSecond, elasticity);
}

Tween PunchRotation(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond, float elasticity) {
    return DrivePunch(object, kLocalEuler, punch, seconds, swingsPerSecond, elasticity);
}

Tween PunchScale(Handle<SceneObject> object, Vector3 punch, float seconds, int swingsPerSecond, float elasticity) {
    return DrivePunch(object, kScale, punch, seconds, swingsPerSecond, elasticity);
}

Tween Jump(Handle<SceneObject> object, Vector3 to, float height, int jumps, float seconds) {
    return DriveJump(object, kPosition, to, height, jumps, seconds);
}

Tween JumpLocal(Handle<SceneObject> object, Vector3 to, float height, int jumps, float seconds) {
    return DriveJump(object, kLocalPosition, to, height, jumps, seconds);
}

Tween FollowPath(Handle<SceneObject> object, std::vector<Vector3> points, float seconds, int resolution) {
    return Detail::Make(object, seconds, [=, points = std::move(points)]() mutable {
        // The path begins where the object is when the tween first moves, so callers leave that
        // point out. The insertion changes the captured list, which is right only because this
        // function runs once.
        points.insert(points.begin(), object->GetPosition());
        return
            [object, path = Path(points, resolution)](float progress) { object->SetPosition(path.GetPoint(progress)); };
    });
}

}  // namespace Engine::Tweens
