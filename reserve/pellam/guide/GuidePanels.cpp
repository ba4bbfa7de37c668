/*
 * Drives the visuals that point the player to an object: a dark mask, a bobbing hand, and a hole
 * cut around a target. The hand panel picks its target and offset when it opens, and then lets
 * BobbingMarker follow the target each frame. The hole works apart from the panels: it measures
 * its target every frame and hands the numbers to a material.
 */
#include "reserve/pellam/guide/GuidePanels.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/layout/Placement.h"

namespace Pellam {
namespace {

constexpr float kBobSeconds = 1;
// Without arguments the panel's own object is the target, so the free hand rests 150 below that.
const Vector3 kFreeHandOffset{0, -150, 0};
// Half the hole's size as a share of the target's: it is a little narrower.
constexpr float kHoleReach = 0.49f;

}  // namespace

void HighlightMaskPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_OnSortingLayerUpdateListener = args.TryGet<Run<int>>(0).value_or(nullptr);
    // The listener hears the current order at once, without waiting for the next change.
    OnSortingLayerUpdate();
}

void BobbingMarker::Follow(Handle<SceneObject> marker, Handle<SceneObject> target, Vector3 offset, Vector3 bob,
                           float reach) {
    // An empty m_OldPos equals no position, so the first call after Forget goes through. Only x
    // and y are compared; a move in z alone is ignored.
    if (!target || m_OldPos == Vector2(target->GetPosition())) return;
    m_OldPos = target->GetPosition();
    // Setting the world position first lets the engine convert it, so that offset, reach and bob
    // can work in the marker's local space. A local x of 280 with an offset of 50 and a reach of
    // 300 ends at 300, not 330.
    marker->SetPosition(target->GetPosition());
    Vector3 rest = marker->GetLocalPosition() + offset;
    rest.x = std::clamp(rest.x, -reach, reach);
    marker->SetLocalPosition(rest);
    // The old endless bob must end first, or it would keep pulling the marker back to its former
    // place.
    Engine::Tweens::KillAll(marker);
    if (bob != Vector3(0))
        Engine::Tweens::MoveLocal(marker, rest + bob, kBobSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(Engine::kEndless);
}

void GuideHandPanel::Describe(Engine::Fields<GuideHandPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_HandImage", &GuideHandPanel::m_HandImage);
    fields.Required("m_Button", &GuideHandPanel::m_Button);
    fields.Optional("m_OffsetPos", &GuideHandPanel::m_OffsetPos);
    fields.Optional("m_MoveToPos", &GuideHandPanel::m_MoveToPos);
}

void GuideHandPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_Button->clicked.Add({this, &GuideHandPanel::OnClick});
}

void GuideHandPanel::OnClick() {
    // The free hand targets the panel's own object, which tells it from a hand on a real target.
    if (!m_Target || m_Target == GetObject()) SendEvent<WorldHandClickEvent>();
}

void GuideHandPanel::OnPanelOpen(const Args& args) {
    m_Button->Object().SetActive(args.empty());
    m_Target = args.empty() ? GetObject() : args.TryGet<Handle<SceneObject>>(0).value_or(nullptr);
    m_OffsetPos = args.empty() ? kFreeHandOffset : args.TryGet<Vector3>(1).value_or(m_OffsetPos);
    // Without this, reopening on a target that hasn't moved would skip the new offset.
    m_Marker.Forget();
    Place();
}

void GuideHighlightMask::Describe(Engine::Fields<GuideHighlightMask>& fields) {
    fields.Optional("m_Shape", &GuideHighlightMask::m_Shape);
    fields.Optional("m_Target", &GuideHighlightMask::m_Target);
    fields.Optional("m_Material", &GuideHighlightMask::m_Material);
    fields.Optional("m_RawImage", &GuideHighlightMask::m_RawImage);
    fields.Optional("m_RadiumRadio", &GuideHighlightMask::m_RadiumRadio);
}

void GuideHighlightMask::OnCreate() {
    // The values written every frame go to this copy, so other users of the material don't see
    // them.
    if (m_Material) m_Material = std::make_shared<Engine::Material>(*m_Material);
    if (!m_RawImage) m_RawImage = GetComponent<Engine::RawImage>();
    if (!m_RawImage) return;
    m_RawImage->SetMaterial(m_Material);
    m_RawImage->SetColor(Color::Black);
}

// Nothing is kept between frames, since the window can change its shape.
void GuideHighlightMask::OnUpdate() {
    if (!m_Target || !m_Material) return;
    const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(m_Target);
    // A target from (0.2, 0.4) to (0.6, 0.5) has its centre at (0.4, 0.45) and a reach of (0.196,
    // 0.049), a little under its true half size of (0.2, 0.05).
    const Vector2 reach = (max - min) * kHoleReach;
    m_Material->SetFloat("_CenterX", (min.x + max.x) / 2);
    m_Material->SetFloat("_CenterY", (min.y + max.y) / 2);
    m_Material->SetFloat("_Width", reach.x);
    m_Material->SetFloat("_Height", reach.y);
    // The inverse of the aspect, so 0.5625 on a 16:9 view.
    m_Material->SetFloat("_Radio", 1 / UIMgr::S()->uiRoot()->uiCamera()->GetAspect());
    m_Material->SetInt("_Shape", static_cast<int>(m_Shape));
    if (m_Shape == Shape::CircleSquare) m_Material->SetFloat("_Radium", std::min(reach.x, reach.y) * m_RadiumRadio);

    const auto scroll = m_Target->GetComponentInParents<Engine::ScrollArea>();
    // The material keeps its values between frames, so -1 has to be written when the target is in
    // no scroll area.
    m_Material->SetInt("_CheckEdge", scroll ? 1 : -1);
    if (!scroll) return;
    const auto edge = RectTransformHelper::GetRectTransformViewPort(scroll->GetObject());
    m_Material->SetVector("_Edge", {edge[0], edge[1]});
}

}  // namespace Pellam
