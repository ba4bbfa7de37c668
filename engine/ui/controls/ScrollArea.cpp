/*
 * Scrolls by setting the content's anchored position, within a range that GetRange works out anew
 * from the view and the content. A drag places the content directly, while the late update
 * measures its speed. Once the drag ends, the late update lets Coast carry that speed on or spring
 * the content back. Whatever moved the content, the late update compares it with the last known
 * position and size and sends the signal.
 */
#include "engine/ui/controls/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterSecond = 0.08f;
constexpr float kSlowestSpeed = 12;
constexpr float kSpringRate = 16;
// In canvas units: an overshoot up to this counts as none, and so does a scrollable length.
constexpr float kSettled = 0.25f;
constexpr float kStretch = 0.5f;  // How much of the first pull beyond an end the content follows.
constexpr float kSpeedSmoothingRate = 24;

}  // namespace

void ScrollArea::Describe(Fields<ScrollArea>& fields) {
    fields.Optional("content", &ScrollArea::m_Content);
    fields.Optional("view", &ScrollArea::m_View);
    fields.Optional("horizontal", &ScrollArea::m_Horizontal);
    fields.Optional("vertical", &ScrollArea::m_Vertical);
    fields.Optional("elastic", &ScrollArea::m_Elastic);
    fields.Optional("inertia", &ScrollArea::m_Inertia);
}

void ScrollArea::SetAxes(bool horizontal, bool vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

// Needs content. With a content 300 high in a view 100 high, spare is -200, so min lies 200 below
// max: max aligns the bottom edges and min the top ones. With a content 60 high, spare is 40 and
// both ends coincide; a pivot of 1 adds all 40 and holds it at the top.
ScrollArea::Range ScrollArea::GetRange() const {
    const SceneObject& content = m_Content->Object();
    Rect view = UIRect::Of(*GetView());
    // The range is in the space of the content's parent, so the corners of any other view are
    // brought into it first.
    if (content.Parent() && content.GetParent() != GetView()) {
        const auto corners = UIRect::WorldCornersOf(*GetView());
        view = Rect::FromCorners(content.Parent()->InverseTransformPoint(corners[0]),
                                 content.Parent()->InverseTransformPoint(corners[2]));
    }
    const Vector2 anchorPoint = Vector2(content.GetLocalPosition()) - m_Content->GetAnchoredPosition();
    const Vector2 spare = view.GetSize() - m_Content->GetSize();
    const Vector2 max =
        view.GetMin() - m_Content->GetRect().GetMin() - anchorPoint + glm::max(spare, 0.f) * m_Content->GetPivot();
    return {max + glm::min(spare, 0.f), max};
}

Vector2 ScrollArea::GetScrollShare() const {
    // An axis with nothing to scroll keeps these values: left and top.
    Vector2 share(0, 1);
    if (!m_Content) return share;
    const Range range = GetRange();
    for (const int axis : {0, 1}) {
        const float length = range.max[axis] - range.min[axis];
        if (length > kSettled) share[axis] = (range.max[axis] - m_Content->GetAnchoredPosition()[axis]) / length;
    }
    return share;
}

void ScrollArea::SetScrollShare(Vector2 share) {
    for (const int axis : {0, 1}) SetShare(axis, share[axis]);
}

void ScrollArea::SetShare(int axis, float share) {
    if (!m_Content || !std::isfinite(share)) return;
    const Range range = GetRange();
    Vector2 position = m_Content->GetAnchoredPosition();
    // With a range from -200 to 0, a share of 0.25 gives -50. Shares outside 0 to 1 aren't clamped
    // and put the content beyond its ends.
    position[axis] = glm::mix(range.max[axis], range.min[axis], share);
    m_Content->SetAnchoredPosition(position);
    m_Velocity[axis] = 0;
}

std::optional<Vector2> ScrollArea::ToView(Vector2 screenPosition) const {
    const Handle<Canvas> canvas = Canvas::Of(Object());
    return canvas && m_Content ? canvas->ScreenToLocal(*GetView(), screenPosition) : std::nullopt;
}

void ScrollArea::OnGrab(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    // Takes the place before this movement, so that the first step of the drag isn't lost. Without
    // content ToView gives nothing, which covers the uses of the content below.
    const std::optional<Vector2> pointer = ToView(event.position - event.delta);
    if (!pointer) return;
    m_Dragging = true;
    m_Grip = m_Content->GetAnchoredPosition() - *pointer;
    StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = ToView(event.position);
    if (!m_Dragging || !pointer) return;
    const Range range = GetRange();
    const Vector2 wanted = *pointer + m_Grip;
    const Vector2 inside = glm::clamp(wanted, range.min, range.max);
    const Vector2 pull = (wanted - inside) * (m_Elastic ? kStretch : 0);
    // The further the pull, the less the content follows, and it stays short of one view size: in
    // a view of 100, a pointer 200 beyond the end gives a pull of 100 and a stretch of 50. The
    // lower bound of 1 keeps an empty view from dividing by zero.
    const Vector2 stretch = pull / (1.f + glm::abs(pull) / glm::max(UIRect::Of(*GetView()).GetSize(), 1.f));

    Vector2 position = m_Content->GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Moves(axis)) position[axis] = inside[axis] + stretch[axis];
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollArea::OnEndDrag(const PointerEvent& /*event*/) {
    m_Dragging = false;
    if (!m_Inertia) StopMovement();
}

void ScrollArea::OnLateUpdate() {
    if (!m_Content) return;
    const float seconds = Time::UnscaledDelta();
    if (!m_Dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Must come before the last position is updated below. A pointer held still measures 0, so
        // the speed fades before the release.
        const Vector2 speed = (m_Content->GetAnchoredPosition() - m_LastPosition) / seconds;
        m_Velocity = Lerp(m_Velocity, speed, seconds * kSpeedSmoothingRate);
    }
    if (m_LastPosition == m_Content->GetAnchoredPosition() && m_LastSize == m_Content->GetSize()) return;
    m_LastPosition = m_Content->GetAnchoredPosition();
    m_LastSize = m_Content->GetSize();
    scrolled(GetScrollShare());
}

// Treats each movable axis by itself: it springs back from beyond an end, coasts while fast
// enough, or else comes to rest inside the range.
void ScrollArea::Coast(float seconds) {
    const Range range = GetRange();
    Vector2 position = m_Content->GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        float& speed = m_Velocity[axis];
        const float inside = std::clamp(position[axis], range.min[axis], range.max[axis]);
        const float beyond = position[axis] - inside;
        if (std::abs(beyond) > kSettled && m_Elastic) {
            // A critically damped spring, solved exactly so that a long frame can't upset it.
            const float drift = (speed + kSpringRate * beyond) * seconds;
            const float decay = std::exp(-kSpringRate * seconds);
            // From 10 beyond at speed 0, a frame of 1/16 second gives a drift of 10 and a decay of
            // about 0.37, which leaves about 7.4 beyond.
            position[axis] = inside + (beyond + drift) * decay;
            speed = (speed - kSpringRate * drift) * decay;
        } else if (std::abs(speed) > kSlowestSpeed) {
            // The power makes the slowdown independent of the frame rate: two steps of half a
            // second leave the same 0.08 as one of a whole second.
            speed *= std::pow(kSpeedLeftAfterSecond, seconds);
            position[axis] += speed * seconds;
            // Elastic content may run past its end here; the spring takes over in a later frame.
            if (!m_Elastic) position[axis] = std::clamp(position[axis], range.min[axis], range.max[axis]);
        } else {
            speed = 0;
            position[axis] = inside;
        }
    }
    if (position != m_Content->GetAnchoredPosition()) m_Content->SetAnchoredPosition(position);
}

// Later drag events do nothing until a new drag begins.
void ScrollArea::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

}  // namespace Engine
