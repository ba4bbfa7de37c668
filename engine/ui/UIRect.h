#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace Engine {

// A place in a rectangle, from (0, 0) at its bottom left to (1, 1). Content names it: "top-left", "center", "right".
struct Spot {
    Vector2 share{0.5f};
};
template <>
struct FieldTraits<Spot> {
    static Spot Read(const Node& node);
};

// Distances inward from the four sides. Content gives one number, [sides, top and bottom] or [left, top, right,
// bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 GetTotal() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};
template <>
struct FieldTraits<Margins> {
    static Margins Read(const Node& node);
};

// Gives a UI object its rectangle and places it in its parent's. The anchors are shares of the parent's rectangle;
// the pivot is the share of its own at which the object's origin lies. It sets the object's local x and y, and
// follows when someone else sets them. Every change takes effect at once, also on inactive objects.
//
// An object without a UIRect has the rectangle of its parent.
class UIRect final : public Component {
public:
    static void Describe(Fields<UIRect>& fields);

    UIRect();
    ~UIRect() override;

    // The object's UIRect. Where it has none, it gets one that keeps the rectangle it had.
    static Handle<UIRect> Ensure(Handle<SceneObject> object);
    // The rectangle of any object in its own space; empty outside the UI.
    static Rect Of(const SceneObject& object);
    // Bottom left, top left, top right, bottom right.
    static std::array<Vector3, 4> WorldCornersOf(const SceneObject& object);

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);

    // From the anchors to the pivot.
    Vector2 GetAnchoredPosition() const { return m_Position; }
    void SetAnchoredPosition(Vector2 position);
    // How much larger it is than the span of its anchors: its size, where they meet.
    Vector2 GetExtent() const { return m_Extent; }
    void SetExtent(Vector2 extent);

    // From the lower anchors to the bottom left corner, and from the upper ones to the top right corner.
    Vector2 GetOffsetMin() const { return m_Position - m_Extent * m_Pivot; }
    Vector2 GetOffsetMax() const { return m_Position + m_Extent * (1.f - m_Pivot); }
    void SetOffsets(Vector2 min, Vector2 max);
    void FillParent();

    // In the object's own space.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 GetSize() const { return m_Rect.GetSize(); }
    // The resulting size, whatever the anchors.
    void SetSize(Vector2 size);
    std::array<Vector3, 4> GetWorldCorners() const { return WorldCornersOf(Object()); }

    // Takes in values that a clip wrote straight into the fields. The canvases call it in every frame in which
    // AnyStale says that some rectangle may need it.
    void Refresh();
    // Whether any rectangle, anywhere, may have fields that differ from what it last took in.
    static bool AnyStale();

private:
    void OnLoaded() override;
    void OnParentChanged() override;
    void OnLocalPositionChanged() override;

    static void ResolveBelow(const SceneObject& object, const Rect& rect);
    Rect FindParentRect() const;
    Vector2 GetAnchorPoint() const;
    void Resolve();
    void Resize();
    void FollowObject();
    static void MarkStale(UIRect& rect);
    void MarkTakenIn();

    // Refresh compares these three in every frame for every rectangle, so they lie together, first.
    Vector2 m_Position{0};
    Vector2 m_Extent{100};
    Vector4 m_Applied{0};  // The position and the extent as this component last took them in.
    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};

    Rect m_ParentRect;
    Rect m_Rect;
    Vector2 m_Placed{0};  // The local position as this component last knew it.
    bool m_Loaded = false;
    bool m_Stale = true;  // Until it has taken in its fields, and again after a clip has written into them.
};

}  // namespace Engine
