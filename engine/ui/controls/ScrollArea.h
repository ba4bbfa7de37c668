#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace Engine {

// Lets the player drag its content about inside its view, which is its own rectangle unless it names another. The
// content coasts after a flick and springs back from beyond its ends, in real time. Content that is smaller than the
// view rests where its pivot says. It clips nothing: put a ClipMask on the view.
class ScrollArea : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollArea>& fields);

    // Sent after the late updates of a frame in which the content moved or changed size, with GetScrollShare().
    Base::Signal<Vector2> scrolled;

    Handle<UIRect> GetContent() const { return m_Content; }
    void SetContent(Handle<UIRect> content) { m_Content = content; }
    Handle<SceneObject> GetView() const { return m_View ? m_View : GetObject(); }
    void SetAxes(bool horizontal, bool vertical);
    bool IsHorizontal() const { return m_Horizontal; }
    bool IsVertical() const { return m_Vertical; }

    // (0, 0) shows the content's bottom left and (1, 1) its top right; it passes these while stretched.
    Vector2 GetScrollShare() const;
    // These stop the coasting on the axes that they set.
    void SetScrollShare(Vector2 share);
    void SetHorizontalShare(float share) { SetShare(0, share); }
    void SetVerticalShare(float share) { SetShare(1, share); }

    // In canvas units a second.
    Vector2 GetVelocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // The anchored positions of the content that show its two ends.
    struct Range {
        Vector2 min{0}, max{0};
    };

    Range GetRange() const;
    bool Moves(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    std::optional<Vector2> ToView(Vector2 screenPosition) const;
    void SetShare(int axis, float share);
    void Coast(float seconds);

    Handle<UIRect> m_Content;
    Handle<SceneObject> m_View;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;

    bool m_Dragging = false;
    Vector2 m_Grip{0};  // From the pointer to the content's anchored position.
    Vector2 m_Velocity{0};
    Vector2 m_LastPosition{0};
    Vector2 m_LastSize{0};
};

}  // namespace Engine
