/*
 * Places rectangles by anchors within their parent's rectangle and keeps them in step with the
 * objects' local positions. Resolve goes from the anchored values to the local position,
 * FollowObject goes back from a position that others set, and both end in Resize, which sends a
 * changed rectangle down the tree. m_Placed tells this class's own moves from foreign ones. Driven
 * fields only mark a rectangle stale; Refresh takes them in later, and the shared g_StaleCount
 * lets AnyStale answer without a walk.
 */
#include "engine/ui/UIRect.h"

#include <utility>

#include "engine/ui/Walk.h"

namespace Engine {
namespace {

// Where a preset puts the anchors. Those whose anchors meet also serve as spots.
struct Preset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr Preset kPresets[] = {
    {"top-left", 0, 1, 0, 1},    {"top", .5f, 1, .5f, 1},        {"top-right", 1, 1, 1, 1},
    {"left", 0, .5f, 0, .5f},    {"center", .5f, .5f, .5f, .5f}, {"right", 1, .5f, 1, .5f},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", .5f, 0, .5f, 0},     {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"wide", 0, .5f, 1, .5f},       {"tall", .5f, 0, .5f, 1},
    {"top-edge", 0, 1, 1, 1},    {"bottom-edge", 0, 0, 1, 0},    {"left-edge", 0, 0, 0, 1},
    {"right-edge", 1, 0, 1, 1},
};

const Preset& ReadPreset(const Node& node) {
    std::string names;
    for (const Preset& preset : kPresets) {
        if (preset.name == node.AsText()) return preset;
        names.append(" ").append(preset.name);
    }
    // Nothing is returned after this, so Fail must not come back.
    node.Fail("'" + node.AsText() + "' is not one of:" + names);
}

// A position that differs by less is only rounding, and is left as its owner set it.
constexpr float kTolerance = 0.002f;

// How many rectangles are stale. While there are none, the canvases need not look at every rectangle in each frame.
std::size_t g_StaleCount = 0;

}  // namespace

Spot FieldTraits<Spot>::Read(const Node& node) {
    if (node.IsList()) return {Vector2(ReadNumbers(node, 2))};
    const Preset& preset = ReadPreset(node);
    // The middle of the anchors: "top-right" gives (1, 1), and "fill" gives (0.5, 0.5).
    return {Vector2(preset.minX + preset.maxX, preset.minY + preset.maxY) / 2.f};
}

Margins FieldTraits<Margins>::Read(const Node& node) {
    if (node.IsList() && node.AsList().size() == 2) {
        const Vector4 pair = ReadNumbers(node, 2);
        // A pair serves both ends of each axis: 8 and 4 read as 8, 4, 8, 4.
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const Vector4 sides = ReadNumbers(node, 4);
    return {sides.x, sides.y, sides.z, sides.w};
}

void UIRect::Describe(Fields<UIRect>& fields) {
    // A size given for a stretched axis is ignored, so that an included part can be stretched whatever size it had.
    static constexpr auto setSize = [](UIRect& rect, int axis, float size) {
        rect.m_Extent[axis] = rect.m_AnchorMin[axis] == rect.m_AnchorMax[axis] ? size : 0;
    };
    fields.Shorthand("at", [](UIRect& rect, const Node& node) {
        const Preset& preset = ReadPreset(node);
        rect.m_AnchorMin = {preset.minX, preset.minY};
        rect.m_AnchorMax = {preset.maxX, preset.maxY};
        rect.m_Pivot = (rect.m_AnchorMin + rect.m_AnchorMax) / 2.f;
        // Passes the sizes through setSize again, so that an extent set earlier drops to zero on
        // an axis that the new anchors stretch.
        for (const int axis : {0, 1}) setSize(rect, axis, rect.m_Extent[axis]);
    });
    fields.Optional("anchorMin", &UIRect::m_AnchorMin);
    fields.Optional("anchorMax", &UIRect::m_AnchorMax);
    fields.Optional("pivot", &UIRect::m_Pivot);
    fields.Driven("pos", &UIRect::m_Position, &UIRect::MarkStale);
    fields.Shorthand("x", [](UIRect& rect, const Node& node) { rect.m_Position.x = node.AsFloat(); });
    fields.Shorthand("y", [](UIRect& rect, const Node& node) { rect.m_Position.y = node.AsFloat(); });
    fields.Shorthand("size", [](UIRect& rect, const Node& node) {
        for (const int axis : {0, 1}) setSize(rect, axis, ReadNumbers(node, 2)[axis]);
    });
    fields.Shorthand("width", [](UIRect& rect, const Node& node) { setSize(rect, 0, node.AsFloat()); });
    fields.Shorthand("height", [](UIRect& rect, const Node& node) { setSize(rect, 1, node.AsFloat()); });
    fields.Driven("extent", &UIRect::m_Extent, &UIRect::MarkStale);
    fields.Shorthand("inset", [](UIRect& rect, const Node& node) {
        const auto inset = Read<Margins>(node);
        const Vector2 low(inset.left, inset.bottom), high(inset.right, inset.top);
        for (const int axis : {0, 1}) {
            const bool stretched = rect.m_AnchorMin[axis] != rect.m_AnchorMax[axis];
            const float share = stretched ? rect.m_Pivot[axis] : rect.m_AnchorMin[axis];
            // In a parent 200 wide, stretched over all of it with pivot 0.5, insets of 10 and 30
            // move the position by -10 and the extent by -40: the rectangle runs from 10 to 170.
            // When not stretched the size stays, and at anchor 1 only the high inset counts,
            // moving it inward by 30. Both add to what was set before.
            rect.m_Position[axis] += low[axis] * (1 - share) - high[axis] * share;
            if (stretched) rect.m_Extent[axis] -= low[axis] + high[axis];
        }
    });
}

// Counted as stale from the start; m_Stale has to begin as true for the count to return to zero.
UIRect::UIRect() { ++g_StaleCount; }

UIRect::~UIRect() {
    if (m_Stale) --g_StaleCount;
}

void UIRect::MarkStale(UIRect& rect) {
    // Only a change of the flag is counted, so marking a rectangle twice still adds one, and
    // MarkTakenIn takes off one.
    if (!std::exchange(rect.m_Stale, true)) ++g_StaleCount;
}

void UIRect::MarkTakenIn() {
    if (std::exchange(m_Stale, false)) --g_StaleCount;
}

bool UIRect::AnyStale() { return g_StaleCount != 0; }

Handle<UIRect> UIRect::Ensure(Handle<SceneObject> object) {
    if (UIRect* found = FindExact<UIRect>(*object)) return found;
    // Read before the component is added, because from then on Of would find the new rectangle
    // instead of the one that applied so far.
    const Rect had = Of(*object);
    const Vector3 position = object->GetLocalPosition();
    const Handle<UIRect> rect = object->AddComponent<UIRect>();
    // Keeps the object's origin at the same point of the area: one that starts at -50 and is 200
    // wide gives a pivot of 0.25. An empty area would mean dividing by zero, so the pivot is left
    // alone.
    if (had.width > 0 && had.height > 0) rect->m_Pivot = -had.GetMin() / had.GetSize();
    rect->FillParent();
    // FillParent may have moved the object to its anchor point. Once the position is watched,
    // putting it back makes OnLocalPositionChanged turn the difference into an anchored position.
    object->SetLocalPosition(position);
    return rect;
}

Rect UIRect::Of(const SceneObject& object) {
    // An object without a rectangle uses that of its nearest ancestor that has one, in that
    // ancestor's own coordinates; with none, the result is empty.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const UIRect* rect = FindExact<UIRect>(*at)) return rect->m_Rect;
    }
    return {};
}

std::array<Vector3, 4> UIRect::WorldCornersOf(const SceneObject& object) {
    const Rect rect = Of(object);
    const Vector2 min = rect.GetMin(), max = rect.GetMax();
    return {object.TransformPoint({min, 0}), object.TransformPoint({min.x, max.y, 0}), object.TransformPoint({max, 0}),
            object.TransformPoint({max.x, min.y, 0})};
}

void UIRect::SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Resolve();
}

void UIRect::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Resolve();
}

void UIRect::SetAnchoredPosition(Vector2 position) {
    m_Position = position;
    Resolve();
}

void UIRect::SetExtent(Vector2 extent) {
    m_Extent = extent;
    Resolve();
}

void UIRect::SetOffsets(Vector2 min, Vector2 max) {
    m_Extent = max - min;
    // The position is that of the pivot, not of a corner: offsets of 10 and -30 with pivot 0.5
    // give an extent of -40 and a position of -10.
    m_Position = min + m_Extent * m_Pivot;
    Resolve();
}

void UIRect::FillParent() {
    m_AnchorMin = Vector2(0);
    m_AnchorMax = Vector2(1);
    SetOffsets({0, 0}, {0, 0});
}

// The extent is what comes on top of the anchors' span: for 150 in a parent of 200, with anchors 0
// and 1, it is -50.
void UIRect::SetSize(Vector2 size) { SetExtent(size - m_ParentRect.GetSize() * (m_AnchorMax - m_AnchorMin)); }

void UIRect::Refresh() {
    if (!m_Stale) return;
    // A driven field may have been written with the value it already had; then only the mark is
    // cleared.
    if (m_Applied != Vector4(m_Position, m_Extent)) return Resolve();
    MarkTakenIn();
}

void UIRect::OnLoaded() {
    m_Loaded = true;
    WatchLocalPosition();
    // ResolveBelow skips rectangles that aren't loaded, so each one fetches its parent's rectangle
    // here for itself.
    m_ParentRect = FindParentRect();
    Resolve();
}

// A new parent that keeps the world placement has changed the local position; any other keeps the anchored one.
void UIRect::OnParentChanged() {
    m_ParentRect = FindParentRect();
    if (Vector2(Object().GetLocalPosition()) == m_Placed) {
        Resolve();
    } else {
        FollowObject();
    }
}

void UIRect::OnLocalPositionChanged() {
    // An equal position means that the change came from Resolve. Following it would compute
    // m_Position anew and replace the value that was set with a rounded one.
    if (Vector2(Object().GetLocalPosition()) == m_Placed) return;
    m_ParentRect = FindParentRect();
    FollowObject();
}

void UIRect::ResolveBelow(const SceneObject& object, const Rect& rect) {
    for (const SceneObject* child : object.Children()) {
        UIRect* inner = FindExact<UIRect>(*child);
        if (!inner) {
            // Objects without a rectangle pass their parent's on unchanged. Below one that has its
            // own, Resolve and Resize carry on the descent.
            ResolveBelow(*child, rect);
        } else if (inner->m_Loaded) {
            inner->m_ParentRect = rect;
            inner->Resolve();
        }
    }
}

Rect UIRect::FindParentRect() const { return Object().Parent() ? Of(*Object().Parent()) : Rect{}; }

Vector2 UIRect::GetAnchorPoint() const {
    // The pivot picks the point between the anchors: with a parent from 0 to 200, anchors 0.25 and
    // 0.75 and pivot 0.5, it is 100.
    return m_ParentRect.GetMin() + m_ParentRect.GetSize() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

void UIRect::Resolve() {
    const Vector3 position = Object().GetLocalPosition();
    const Vector2 wanted = GetAnchorPoint() + m_Position;
    m_Placed = Vector2(position);
    // A wanted position that isn't a number fails this test too, so it isn't written to the
    // object.
    if (glm::distance(wanted, m_Placed) > kTolerance) {
        // Must be set before the object moves, since OnLocalPositionChanged compares against it.
        m_Placed = wanted;
        Object().SetLocalPosition({wanted, position.z});
    }
    Resize();
}

void UIRect::FollowObject() {
    m_Placed = Vector2(Object().GetLocalPosition());
    // The reverse of Resolve: the object stays where it was put, and the anchored position is made
    // to match.
    m_Position = m_Placed - GetAnchorPoint();
    Resize();
}

void UIRect::Resize() {
    m_Applied = Vector4(m_Position, m_Extent);
    // A value that isn't equal to itself stays stale, and is taken in again in every frame.
    if (m_Applied == Vector4(m_Position, m_Extent)) MarkTakenIn();
    const Vector2 size = m_ParentRect.GetSize() * (m_AnchorMax - m_AnchorMin) + m_Extent;
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // What lies below depends on this rectangle and not on where the object stands, so a mere move
    // ends here.
    if (rect == m_Rect) return;
    m_Rect = rect;
    ResolveBelow(Object(), rect);
}

}  // namespace Engine
