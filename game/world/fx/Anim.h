#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"

namespace Engine {
class Image;
}

namespace Torvane::Game {

// Ready-made motions. Each starts one sequence and returns it for the caller to kill. Moves are local, a duration
// is that of one step, and a `loop` of -1 is endless.
namespace Anim {

// Swells and shrinks around the present scale.
Engine::Tween PlayBreathEffect(Handle<SceneObject> object, float duration, float delay, int loop);
// A quick bounce to `s` times the present scale and back. Its length is fixed.
Engine::Tween PlayJellyEffect(Handle<SceneObject> object, float s, float dur, int loop);
// Pops to a scale of 1.1 and back to 1.
Engine::Tween PlayShakeEffect(Handle<SceneObject> object, float dur);
// Rocks to both sides of the present rotation.
Engine::Tween PlayRotateEffect(Handle<SceneObject> object, float degree, float duration, int loop);
// The object's image grows from nothing as a faint halo, and fades.
Engine::Tween PlayLargenEffect(Handle<SceneObject> object, float duration);
// Over and over.
Engine::Tween PlayMoveX(Handle<SceneObject> object, float endPos, float duration);
// Once, in place of whatever else was moving the object.
Engine::Tween PlayMoveY(Handle<SceneObject> object, float endPos, float duration);
// These drift to both sides of the present position, without end.
Engine::Tween PlayMoveUpDown(Handle<SceneObject> object, float range, float duration);
Engine::Tween PlayPingPongMoveX(Handle<SceneObject> object, float range, float duration);
Engine::Tween PlayPingPongMoveY(Handle<SceneObject> object, float range, float duration);
// Grows from nothing and fades, without end. It always grows to a scale of 1.
Engine::Tween PlayShine(Handle<Engine::Image> image, float dur, float delay, float scale);

}  // namespace Anim

// Draws the eye to its object for as long as it is enabled, by wobbling or pulsing.
class SeqAnim final : public Engine::Component {
public:
    enum class AnimType { Rotate, Scale };

    static void Describe(Engine::Fields<SeqAnim>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { m_Seq.Kill(); }

    AnimType m_Type = AnimType::Rotate;
    Engine::Tween m_Seq;
};

constexpr auto EnumNames(SeqAnim::AnimType) {
    return std::to_array<Engine::EnumName<SeqAnim::AnimType>>(
        {{"Rotate", SeqAnim::AnimType::Rotate}, {"Scale", SeqAnim::AnimType::Scale}});
}

// Makes an object float and rock, starting afresh each time it is enabled.
class SequenceAnim final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SequenceAnim>& fields);

    void Kill();

private:
    void OnEnable() override;

    Handle<SceneObject> m_TrsPlay;  // Null for its own object.
    float m_Duration = 0.3f;
    float m_Angle = 0;
    Engine::Tween m_Sequene;
    Engine::Tween m_Sequene2;
};

}  // namespace Torvane::Game
