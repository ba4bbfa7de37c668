#pragma once

#include <array>
#include <span>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "pellam/Common.h"

namespace Engine {
class Camera;
class Image;
class Text;
class UIRect;
}  // namespace Engine

namespace Pellam {

// Pops a box up at the pointer, so that it grows away from the nearer edges of its own object.
class PositionAdjuster final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PositionAdjuster>& fields);

    void AdjustPosition();

protected:
    void OnCreate() override;

private:
    Handle<Engine::UIRect> m_Root;
    Vector2 m_Offset{};
    float m_AnimTime = 0.2f;
    Engine::Ease m_AnimEase = Engine::Ease::OutQuint;
    Vector2 m_CenterVec{0.5f};
    Engine::Rect m_ParentRect;
};

// Keeps its object as large as another, plus an offset.
class SizeAdjuster final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SizeAdjuster>& fields);

protected:
    void OnUpdate() override;

private:
    Handle<SceneObject> m_Target;
    Vector2 m_Offset{};
};

// Sizes an orthographic camera for a reference resolution, when it is created.
class CameraSizeAdjuster final : public Engine::Component {
public:
    enum class MatchMode { Width, Height };

    static void Describe(Engine::Fields<CameraSizeAdjuster>& fields);

    void Adjust();

protected:
    void OnCreate() override { Adjust(); }

private:
    Vector2 m_ReferenceResolution{};
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;  // The other axis of the reference is always in view too.
    float m_ReferencePixelsPerUnit = 100;
    Handle<Engine::Camera> m_Camera;
};

constexpr auto EnumNames(CameraSizeAdjuster::MatchMode) {
    using enum CameraSizeAdjuster::MatchMode;
    return std::to_array<Engine::EnumName<CameraSizeAdjuster::MatchMode>>({{"Width", Width}, {"Height", Height}});
}

// Fits its object to four corners in its parent's space, of which the first and the third lie opposite.
class RectTransformModify final : public Engine::Component {
public:
    void SetLocatingPoints(std::span<const Vector3> points, Vector2 sizeOffset = {}, Vector2 positionOffset = {});
};

// Places a target along a line by a share, which may lie outside 0 to 1.
class ProgressPositionSetter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ProgressPositionSetter>& fields);

    float progress() const { return m_Progress; }
    void SetProgress(float progress);

private:
    float m_Progress = 0;
    Handle<SceneObject> m_Target;
    Vector3 m_StartLocalPosition{};
    Vector3 m_EndLocalPosition{};
};

// Keeps its object at an offset from a target, on the axes whose factor is not 0.
class FollowTarget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FollowTarget>& fields);

    Handle<SceneObject> target() const { return m_Target; }
    void SetTarget(Handle<SceneObject> target);

protected:
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    Handle<SceneObject> m_Target;
    Vector3 m_Offset{};
    Vector3 m_Axis{1};
    bool m_LookAtTarget = false;
};

// Fires each time that a moving point passes a mark on one axis. The callback says how far on the next mark lies.
class PositionTrigger {
public:
    enum class DirMode { X, Y, Z };

    void Init(Vector3 initTriggerPos, Delegate<Vector3()> positionGetter, Delegate<float()> callBack, DirMode dirMode);
    // Its owner calls it. A step that doesn't move the mark on ends the firing for this call.
    void Update();
    void AddTriggerOffset(float value) { m_TriggerPosition[m_Index] += value; }
    bool IsPassTrigger(Vector3 pos) const { return pos[m_Index] >= m_TriggerPosition[m_Index]; }

private:
    Vector3 m_TriggerPosition{};
    int m_Index = 0;
    Delegate<Vector3()> m_PositionGetter;
    Delegate<float()> m_OnTriggerActive;
};

namespace RectTransformHelper {

// The bottom left and top right corners in the UI camera's viewport.
std::array<Vector2, 2> GetRectTransformViewPort(Handle<SceneObject> target);

}  // namespace RectTransformHelper

namespace UICenterHelper {

// Centres an image, a gap and a text on x = 0. The image's pivot is its centre, and the text's its left edge.
void CenterImageWithText(Handle<Engine::Image> img, Handle<Engine::Text> text, float offset);

}  // namespace UICenterHelper
}  // namespace Pellam
