/*
 * Rounds a requested share of the scroll range to a stop and tweens the area there, ending its
 * previous glide first.
 */
#include "pellam/ui/lists/CellSnapper.h"

#include <cmath>

#include "engine/ui/controls/ScrollArea.h"
#include "pellam/ui/layout/TweenHelper.h"

namespace Pellam {
namespace {

constexpr float kSnapSeconds = 0.25f;

}  // namespace

void CellSnapper::SetUp(Handle<Engine::ScrollArea> area, Layout layout, int count) {
    m_Area = area;
    m_Layout = layout;
    m_Count = count;
}

void CellSnapper::MoveTo(float share) {
    if (!m_Area || m_Count < 2) return;
    // Five cells put the stops 0.25 apart: a share of 0.4 becomes 1.6, rounds to 2 and lands on
    // 0.5.
    const float stop = cellShare() * std::nearbyint(Engine::Clamp01(share) * static_cast<float>(m_Count - 1));
    const auto scroll =
        m_Layout == Layout::Vertical ? &TweenExtend::DoScrollVertical : &TweenExtend::DoScrollHorizontal;
    Stop();
    m_AdjustTween = scroll(m_Area, stop, kSnapSeconds);
}

void CellSnapper::MoveBy(float share) {
    if (m_Area) MoveTo(m_Area->GetScrollShare()[m_Layout == Layout::Vertical ? 1 : 0] + share);
}

}  // namespace Pellam
