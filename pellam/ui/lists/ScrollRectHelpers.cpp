/*
 * Rounds a scroll area to a cell when a drag ends, adding a share for the length of the swipe, and
 * in a separate component pulls an area back within its ends on update.
 */
#include "pellam/ui/lists/ScrollRectHelpers.h"

#include "engine/ui/controls/ScrollArea.h"

namespace Pellam {
namespace {

// The share of the scroll range that each pixel of a swipe adds.
constexpr float kHorizontalLean = 0.002f;
constexpr float kVerticalLean = 0.001f;

}  // namespace

void ScrollRectAutoAdjustPosition::Describe(Engine::Fields<ScrollRectAutoAdjustPosition>& fields) {
    fields.Optional("m_Layout", &ScrollRectAutoAdjustPosition::m_Layout);
    fields.Required("m_ScrollRect", &ScrollRectAutoAdjustPosition::m_ScrollRect);
}

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) { m_Snapper.SetUp(m_ScrollRect, m_Layout, count); }

void ScrollRectAutoAdjustPosition::OnBeginDrag(const Engine::PointerEvent& event) {
    m_Snapper.Stop();
    m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const Engine::PointerEvent& event) {
    // Press minus release, so a finger moving left adds to the share. A swipe of 100 pixels adds
    // 0.2 to where the drag left the area; among five cells, 0.25 apart, that alone rounds up to
    // the next one.
    const Vector2 swipe = m_BeginPosition - event.position;
    m_Snapper.MoveBy(m_Layout == Layout::Horizontal ? swipe.x * kHorizontalLean : swipe.y * kVerticalLean);
}

void ScrollRectProtect::Describe(Engine::Fields<ScrollRectProtect>& fields) {
    fields.Optional("m_Rect", &ScrollRectProtect::m_Rect);
}

void ScrollRectProtect::OnCreate() {
    if (!m_Rect) m_Rect = GetComponent<Engine::ScrollArea>();
}

void ScrollRectProtect::OnUpdate() {
    if (!m_Rect) return;
    const Vector2 share = m_Rect->GetScrollShare();
    if (const Vector2 inside = glm::clamp(share, 0.f, 1.f); inside != share) m_Rect->SetScrollShare(inside);
}

}  // namespace Pellam
