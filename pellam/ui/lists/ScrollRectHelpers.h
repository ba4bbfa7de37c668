#pragma once

#include "engine/ui/Pointer.h"
#include "pellam/ui/lists/CellSnapper.h"

namespace Pellam {

// Snaps a scroll area to whole cells after a drag, leaning the way the finger went.
class ScrollRectAutoAdjustPosition final : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Fields<ScrollRectAutoAdjustPosition>& fields);

    // It does nothing until it knows the number of cells.
    void EnableAutoAdjust(int count);
    void Move2Target(float fraction) { m_Snapper.MoveTo(fraction); }
    void Move2Next() { m_Snapper.MoveBy(m_Snapper.cellShare()); }
    void Move2Pre() { m_Snapper.MoveBy(-m_Snapper.cellShare()); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    Layout m_Layout = Layout::Vertical;
    Handle<Engine::ScrollArea> m_ScrollRect;
    CellSnapper m_Snapper;
    Vector2 m_BeginPosition{};
};

// Keeps a scroll area from passing its ends.
class ScrollRectProtect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScrollRectProtect>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Engine::ScrollArea> m_Rect;
};

}  // namespace Pellam
