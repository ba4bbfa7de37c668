#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Image;
}

namespace Pellam {

// Turns a card over by squeezing one side away and widening the other. Each flip turns back the last.
class FlipAnim final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FlipAnim>& fields);

    // `duration` is for each side.
    void FlipPage(Engine::Ease easeType = Engine::Ease::Linear, float duration = 0.3f);

private:
    Handle<SceneObject> m_FrontPage;
    Handle<SceneObject> m_BackPage;
};

// Spins an object, by default its own, about its z or y axis, from each activation on.
class RotateForever final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RotateForever>& fields);

    // Replaces the spin that it started before.
    void StartAnim(Handle<SceneObject> node);

protected:
    void OnEnable() override { StartAnim(m_object); }

private:
    Handle<SceneObject> m_object;
    float m_Duration = 5;   // Of one turn.
    bool clockwise = true;  // Towards greater angles.
    bool y_Axis = false;
    Engine::Tween m_Spin;
};

// Sets a target swinging like a hanging sign when it is pressed. The swing dies out.
class CircleRotateAnim final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Fields<CircleRotateAnim>& fields);

    Run<> OnFinish;

    void StartAction();
    void OnPointerDown(const Engine::PointerEvent& /*eventData*/) override { StartAction(); }

protected:
    void OnEnable() override;

private:
    Engine::Routine Swing(float amplitude, float decay);

    float m_MaxOffsetAngle = 45;
    float m_DecalFactor = 10;  // Degrees of amplitude lost in a second.
    float m_RotateSpeed = 10;  // Degrees of phase in a second.
    bool m_RandomDecalFactor = false;
    Handle<SceneObject> m_Target;
    float m_PreRotateAngle = 0;
};

// Drifts its object across an area on a random wave, and starts a new crossing whenever it leaves.
class CloudAnim final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CloudAnim>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // `ori` goes on from where it is instead of entering at an edge.
    void RandomPath(bool ori);

    Engine::Rect m_Rect;  // In the parent's space.
    float m_SpeedX = 10;  // The most that it may draw, where that is above the least.
    float m_R = 5;
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    Vector3 m_OriPosition{};
};

// Twinkles images, by default all those at and below its object, each at its own pace.
class StarAnim final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StarAnim>& fields);

    // All flash together, once or again and again.
    void ShowOnce();
    void ShowLoop();

protected:
    void OnCreate() override;

private:
    // Each range of seconds is (least, most).
    void Flash(float delay, Vector2 rise, Vector2 fall);
    Engine::Routine FlashForever();

    std::vector<Handle<Engine::Image>> m_Stars;
    bool m_IsAutoPlay = true;
};

// Shrinks its object while it is pressed.
class PopButton final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Fields<PopButton>& fields);

    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { Object().SetLocalScale(m_ClickDownScale); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Object().SetLocalScale(m_NormalScale); }

private:
    Vector3 m_ClickDownScale{0.95f};
    Vector3 m_NormalScale{1};
};

}  // namespace Pellam
