/*
 * Places and sizes objects: a box at the pointer, rectangles fitted to another object or to
 * corners, a camera fitted to a resolution, and objects that follow a target or a line. The
 * classes work independently of one another. SizeAdjuster and FollowTarget act from the engine's
 * update calls, PositionTrigger when its owner calls Update, and the rest on creation or on
 * request.
 */
#include "pellam/ui/layout/Placement.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

using Engine::UIRect;

void PositionAdjuster::Describe(Engine::Fields<PositionAdjuster>& fields) {
    fields.Required("m_Root", &PositionAdjuster::m_Root);
    fields.Optional("m_Offset", &PositionAdjuster::m_Offset);
    fields.Optional("m_AnimTime", &PositionAdjuster::m_AnimTime);
    fields.Optional("m_AnimEase", &PositionAdjuster::m_AnimEase);
    fields.Optional("m_CenterVec", &PositionAdjuster::m_CenterVec);
}

// Taken once, so a later change of this object's size doesn't reach AdjustPosition.
void PositionAdjuster::OnCreate() { m_ParentRect = UIRect::Of(Object()); }

void PositionAdjuster::AdjustPosition() {
    const Handle<SceneObject> box = m_Root->GetObject();
    // An earlier pop-up may still be growing. Its tween has to go first, or it would keep writing
    // the scale that is reset next.
    Engine::Tweens::KillAll(box);
    box->SetLocalScale(Vector3(1));
    m_Root->SetPivot(m_CenterVec);

    const Vector2 pointer = Engine::Input::GetPointerPosition();
    const auto camera = UIMgr::S()->uiRoot()->uiCamera();
    box->SetPosition(camera->ScreenToWorld(Vector3(pointer, 0)));
    // Reading the world position back as a local one lets m_Offset count in the parent's units.
    // The depth from the camera is dropped.
    const Vector3 place(Vector2(box->GetLocalPosition()) + m_Offset, 0);
    box->SetLocalPosition(place);

    // With m_CenterVec at 0.5, this is the lower left corner that the box would have with a pivot
    // of 1. A box 200 wide whose offset minimum is 200 has its centre at 300, and 100 here.
    const Vector2 lowest = m_Root->GetOffsetMin() - m_Root->GetSize() / 2.f;
    Vector2 pivot{};
    for (const int axis : {0, 1}) {
        // A pivot of 1 puts the box left of or below its place, 0 right of or above it. It takes 1
        // only if the pointer is past the middle of the screen and the box then stays within this
        // object's lower edge on that axis. A pointer exactly in the middle gives 0.
        pivot[axis] =
            pointer[axis] > camera->GetPixelSize()[axis] / 2 && lowest[axis] >= m_ParentRect.GetMin()[axis] ? 1 : 0;
    }
    m_Root->SetPivot(pivot);
    // Set again, so that the new pivot, not the old one, lies on the place.
    box->SetLocalPosition(place);

    // Without a time the box stays at the full scale set above.
    if (m_AnimTime <= 0) return;
    box->SetLocalScale({});
    Engine::Tweens::Scale(box, 1.f, m_AnimTime).SetEase(m_AnimEase);
}

void SizeAdjuster::Describe(Engine::Fields<SizeAdjuster>& fields) {
    fields.Optional("m_Target", &SizeAdjuster::m_Target);
    fields.Optional("m_Offset", &SizeAdjuster::m_Offset);
}

void SizeAdjuster::OnUpdate() {
    if (m_Target) UIRect::Ensure(GetObject())->SetSize(UIRect::Of(*m_Target).GetSize() + m_Offset);
}

void CameraSizeAdjuster::Describe(Engine::Fields<CameraSizeAdjuster>& fields) {
    fields.Required("m_ReferenceResolution", &CameraSizeAdjuster::m_ReferenceResolution);
    fields.Optional("m_MatchMode", &CameraSizeAdjuster::m_MatchMode);
    fields.Optional("m_NeedFit", &CameraSizeAdjuster::m_NeedFit);
    fields.Optional("m_ReferencePixelsPerUnit", &CameraSizeAdjuster::m_ReferencePixelsPerUnit);
    fields.Optional("m_Camera", &CameraSizeAdjuster::m_Camera);
}

void CameraSizeAdjuster::Adjust() {
    if (!m_Camera) m_Camera = GetComponent<Engine::Camera>();
    const Vector2 screen = Engine::Screen::GetSize();
    const Vector2 half = m_ReferenceResolution / m_ReferencePixelsPerUnit / 2.f;
    const bool byHeight = m_MatchMode == MatchMode::Height;
    // The size is half the visible height in units. A reference of 750 by 1334 at 100 pixels a
    // unit gives 6.67 by height. On a screen of 1000 by 2000 the full width needs 3.75 * 2000 /
    // 1000 = 7.5, which m_NeedFit then picks. By width, the screen's own height gives 10, and 6.67
    // is only the floor.
    const float size = byHeight ? half.y : screen.y / m_ReferencePixelsPerUnit / 2;
    const float fitting = byHeight ? half.x * screen.y / screen.x : half.y;
    m_Camera->SetOrthographicSize(m_NeedFit ? std::max(size, fitting) : size);
}

void RectTransformModify::SetLocatingPoints(std::span<const Vector3> points, Vector2 sizeOffset,
                                            Vector2 positionOffset) {
    if (points.size() < 4) return;
    // The absolute value lets the two corners come in either order. (0, 0) and (200, 100) give a
    // size of 200 by 100 and the position (100, 50), before the offsets.
    UIRect::Ensure(GetObject())->SetSize(sizeOffset + glm::abs(Vector2(points[2] - points[0])));
    Object().SetLocalPosition(Vector3(positionOffset + Vector2(points[0] + points[2]) / 2.f, 0));
}

void ProgressPositionSetter::Describe(Engine::Fields<ProgressPositionSetter>& fields) {
    fields.Optional("m_Progress", &ProgressPositionSetter::m_Progress);
    fields.Required("m_Target", &ProgressPositionSetter::m_Target);
    fields.Optional("m_StartLocalPosition", &ProgressPositionSetter::m_StartLocalPosition);
    fields.Optional("m_EndLocalPosition", &ProgressPositionSetter::m_EndLocalPosition);
}

void ProgressPositionSetter::SetProgress(float progress) {
    m_Progress = progress;
    m_Target->SetLocalPosition(m_StartLocalPosition + (m_EndLocalPosition - m_StartLocalPosition) * progress);
}

void FollowTarget::Describe(Engine::Fields<FollowTarget>& fields) {
    fields.Optional("m_Target", &FollowTarget::m_Target);
    fields.Optional("m_Offset", &FollowTarget::m_Offset);
    fields.Optional("m_Axis", &FollowTarget::m_Axis);
    fields.Optional("m_LookAtTarget", &FollowTarget::m_LookAtTarget);
}

void FollowTarget::SetTarget(Handle<SceneObject> target) {
    // Moves at once, without waiting for the next OnLateUpdate.
    m_Target = target;
    Follow();
}

void FollowTarget::Follow() {
    if (!m_Target) return;
    // A factor of 0 leaves the offset alone as the coordinate: a target at (5, 8, 0), factors (1,
    // 0, 1) and an offset of (0, 2, -10) give (5, 2, -10).
    Object().SetPosition(m_Target->GetPosition() * m_Axis + m_Offset);
    // The target lies at -m_Offset from here when all factors are 1.
    if (m_LookAtTarget) Object().SetRotation(Engine::LookRotation(-m_Offset));
}

void PositionTrigger::Init(Vector3 initTriggerPos, Delegate<Vector3()> positionGetter, Delegate<float()> callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_Index = static_cast<int>(dirMode);
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    // The position is read once, but a long step can fire several times: with the mark at 10, the
    // point at 35 and a callback that returns 10, it fires at 10, 20 and 30, and the mark ends at
    // 40.
    for (const Vector3 position = m_PositionGetter(); IsPassTrigger(position);) {
        const float mark = m_TriggerPosition[m_Index];
        AddTriggerOffset(m_OnTriggerActive());
        if (m_TriggerPosition[m_Index] <= mark) return;
    }
}

std::array<Vector2, 2> RectTransformHelper::GetRectTransformViewPort(Handle<SceneObject> target) {
    const auto camera = UIMgr::S()->uiRoot()->uiCamera();
    const auto corners = UIRect::WorldCornersOf(*target);
    return {Vector2(camera->WorldToViewport(corners[0])), Vector2(camera->WorldToViewport(corners[2]))};
}

void UICenterHelper::CenterImageWithText(Handle<Engine::Image> img, Handle<Engine::Text> text, float offset) {
    const auto moveTo = [](SceneObject& object, float x) {
        const Vector3 position = object.GetLocalPosition();
        object.SetLocalPosition({x, position.y, position.z});
    };
    const float imageWidth = img->GetPreferredWidth();
    // An image of 40, a gap of 10 and a text of 100 span 150, so left is -75. The image's centre
    // goes to -55, and the text runs from -25 to 75.
    const float left = -(text->GetPreferredWidth() + imageWidth + offset) / 2;
    moveTo(img->Object(), left + imageWidth / 2);
    moveTo(text->Object(), left + imageWidth + offset);
}

}  // namespace Pellam
