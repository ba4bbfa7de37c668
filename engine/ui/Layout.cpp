/*
 * Sizes and places UI rectangles in repeated passes until nothing changes size. For each root
 * canvas, the screen fit and any stale rectangles are settled first, and then Run measures from
 * the children up and arranges from the parents down. Every size that a layout sets goes through
 * ChangeSize, which raises a shared flag that asks for another pass. Group layouts work in
 * coordinates that run down from the top left, and Place alone turns them into anchored positions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Walk.h"

namespace Engine {
namespace {

// Wrapped text learns its width from its parent, which learns its height from the text, so a change takes more passes.
constexpr int kMostPasses = 3;
// Smaller differences in size count as none, so rounding alone doesn't bring on another pass.
constexpr float kTolerance = 0.01f;

// Cleared at the start of each pass in Run and set by ChangeSize. Moving an item doesn't set it.
bool g_Resized = false;

void ChangeSize(UIRect& rect, Vector2 size) {
    if (glm::distance(rect.GetSize(), size) < kTolerance) return;
    rect.SetSize(size);
    g_Resized = true;
}

void RefreshRects(Canvas& canvas) {
    for (const Canvas::Entry& entry : canvas.GetEntries()) {
        if (UIRect* rect = entry.GetRect()) {
            rect->Refresh();
        } else if (Canvas* inner = entry.GetCanvas()) {
            // A nested canvas keeps its own entries, so its rectangles are reached by recursion.
            RefreshRects(*inner);
        }
    }
}

}  // namespace

void Layout::Apply(const SceneObject& object) {
    std::vector<Layout*> layouts;
    for (const Handle<Layout>& layout : object.GetComponentsInChildren<Layout>()) {
        // Layout isn't itself a Component, so the enabled state is asked through the component
        // handle.
        if (layout.As<Component>()->IsEnabled()) layouts.push_back(layout.Get());
    }
    Run(layouts);
}

void Layout::ApplyToCanvases() {
    static std::vector<Layout*> layouts;  // Kept from frame to frame for its room.
    for (const Handle<Canvas>& root : Canvas::GetRoots()) {
        // Comes first, as the layouts below take their room from the root's size.
        root->FitToScreen();
        // Nearly always, no clip has written into a rectangle, and then there is nothing to take in.
        if (UIRect::AnyStale()) RefreshRects(*root);
        // The list is shared by all roots, and each root is run by itself.
        layouts.clear();
        for (const Canvas::Entry& entry : root->GetLayouts()) {
            if (Layout* layout = entry.GetLayout()) layouts.push_back(layout);
        }
        Run(layouts);
    }
}

// Expects parents before their children in the list. Measuring in reverse lets a parent add up
// sizes that its children have already settled; arranging forwards hands each child its final room
// before it places its own children. A settled canvas costs one pass, and a change takes at least
// one more to confirm that nothing moves again.
void Layout::Run(const std::vector<Layout*>& layouts) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        g_Resized = false;
        for (Layout* layout : layouts | std::views::reverse) layout->Measure();
        for (Layout* layout : layouts) layout->Arrange();
        if (!g_Resized) return;
    }
}

void Layout::Resize(SceneObject& object, Fit fit, Vector2 size) {
    if (!m_OwnRect) m_OwnRect = UIRect::Ensure(&object);
    UIRect& rect = *m_OwnRect;
    // An axis outside the fit keeps its present size.
    ChangeSize(rect, {fit == Fit::Width || fit == Fit::Both ? size.x : rect.GetSize().x,
                      fit == Fit::Height || fit == Fit::Both ? size.y : rect.GetSize().y});
}

void GroupLayout::Describe(Fields<GroupLayout>& fields) {
    fields.Optional("spacing", &GroupLayout::m_Spacing);
    fields.Optional("padding", &GroupLayout::m_Padding);
    fields.Optional("align", &GroupLayout::m_Align);
    fields.Optional("fit", &GroupLayout::m_Fit);
}

const std::vector<Handle<UIRect>>& GroupLayout::GetItems() const {
    if (m_ItemsVersion != Object().GetStructureVersion()) {
        m_Items.clear();
        for (SceneObject* child : Object().Children()) {
            if (child->IsActiveSelf() && !FindExact<Floating>(*child)) m_Items.push_back(UIRect::Ensure(child));
        }
        // Read afterwards, as a rectangle that Ensure adds changes it.
        m_ItemsVersion = Object().GetStructureVersion();
    }
    const Vector2 corner(0, 1);
    // Runs on cached items too, since anchors may be set elsewhere between passes. The size is
    // read before the anchors move and written back after, so that re-anchoring doesn't alter it.
    for (const Handle<UIRect>& item : m_Items) {
        if (item->GetAnchorMin() != corner || item->GetAnchorMax() != corner) {
            const Vector2 size = item->GetSize();
            item->SetAnchors(corner, corner);
            item->SetExtent(size);
        }
    }
    return m_Items;
}

Rect Layout::GetOwnRect(const SceneObject& object) const {
    return m_OwnRect ? m_OwnRect->GetRect() : UIRect::Of(object);
}

Vector2 GroupLayout::GetRoom() const { return GetOwnRect(Object()).GetSize() - m_Padding.GetTotal(); }

Vector2 GroupLayout::GetStart(Vector2 contentSize) const {
    // The alignment's y runs upwards while layout runs downwards, hence the flip. With 10 of
    // padding on the left, a room of 200, content of 80 and a share of 0.5, the start is 10 + 120
    // * 0.5 = 70.
    const Vector2 share(m_Align.share.x, 1 - m_Align.share.y);
    return Vector2(m_Padding.left, m_Padding.top) + (GetRoom() - contentSize) * share;
}

void GroupLayout::Place(UIRect& item, Vector2 corner, Vector2 size) {
    ChangeSize(item, size);
    // From the top left corner to the pivot, with y turned upwards. A corner of (10, 20), a size
    // of (100, 40) and a central pivot give (60, -40).
    const Vector2 position(corner.x + size.x * item.GetPivot().x, -corner.y - size.y * (1 - item.GetPivot().y));
    if (position != item.GetAnchoredPosition()) item.SetAnchoredPosition(position);
}

void GroupLayout::Measure() {
    if (m_Fit != Fit::None) Resize(Object(), m_Fit, GetContentSize(GetItems()) + m_Padding.GetTotal());
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<GroupLayout>();
    fields.Optional("stretch", &LineLayout::m_Stretch);
    fields.Optional("share", &LineLayout::m_Share);
}

Vector2 LineLayout::GetContentSize(const std::vector<Handle<UIRect>>& items) const {
    const int across = 1 - m_Axis;
    Vector2 size(0);
    for (const Handle<UIRect>& item : items) {
        // Gaps go between items only: three of 50 with a spacing of 10 take 170.
        size[m_Axis] += item->GetSize()[m_Axis] + (item == items.front() ? 0 : m_Spacing[m_Axis]);
        size[across] = std::max(size[across], item->GetSize()[across]);
    }
    return size;
}

void LineLayout::Arrange() {
    const auto& items = GetItems();
    const int across = 1 - m_Axis;
    const Vector2 room = GetRoom();
    const float gap = m_Spacing[m_Axis];
    // When the items share the room they fill it, so the line starts right at the padding.
    float along = GetStart(m_Share ? room : GetContentSize(items))[m_Axis];
    for (const Handle<UIRect>& item : items) {
        Vector2 size = item->GetSize();
        // One gap is added to the room because each item is counted with a gap after it: with 320,
        // a gap of 10 and three items, 330 / 3 - 10 = 100.
        if (m_Share) size[m_Axis] = (room[m_Axis] + gap) / static_cast<float>(items.size()) - gap;
        if (m_Stretch) size[across] = room[across];
        // Each item is aligned across the line by its own size; the coordinate along the line is
        // then replaced by the running one.
        Vector2 corner = GetStart(size);
        corner[m_Axis] = along;
        Place(*item, corner, size);
        along += size[m_Axis] + gap;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<GroupLayout>();
    fields.Required("cell", &GridLayout::m_Cell);
    fields.Optional("columns", &GridLayout::m_Columns);
}

int GridLayout::CountColumns() const {
    if (m_Columns > 0) return m_Columns;
    const float step = std::max(m_Cell.x + m_Spacing.x, 1.f);
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing a
    // column that fits exactly, and the lower limit of 1 protects the divisions by this count.
    return std::max(static_cast<int>((GetRoom().x + m_Spacing.x + kTolerance) / step), 1);
}

// As wide as a full row, however few the items, so that a list doesn't shift as it fills.
Vector2 GridLayout::GetContentSize(const std::vector<Handle<UIRect>>& items) const {
    const int columns = CountColumns();
    // Rounds up, so seven items in three columns take three rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    // Takes off the spacing after the last cell; with no items the height would fall below zero,
    // so it is held at 0.
    return glm::max(Vector2(columns, rows) * (m_Cell + m_Spacing) - m_Spacing, 0.f);
}

void GridLayout::Arrange() {
    const auto& items = GetItems();
    const int columns = CountColumns();
    const Vector2 start = GetStart(GetContentSize(items));
    for (int i = 0; i < std::ssize(items); ++i) {
        // The item at index 4 of a grid with three columns lands in column 1, row 1, both counted
        // from 0.
        Place(*items[i], start + Vector2(i % columns, i / columns) * (m_Cell + m_Spacing), m_Cell);
    }
}

void ShrinkToFit::Describe(Fields<ShrinkToFit>& fields) {
    fields.Required("content", &ShrinkToFit::m_Content);
    fields.Optional("margin", &ShrinkToFit::m_Margin);
}

void ShrinkToFit::Arrange() {
    const Vector2 room = GetOwnRect(Object()).GetSize() - m_Margin.GetTotal();
    // Without content or room the scale stays as it was, which also keeps the division below away
    // from zero.
    if (!m_Content || room.x <= 0 || room.y <= 0) return;
    // Dividing by the larger of content and room keeps each ratio at 1 or less, so nothing is
    // enlarged. Content of 400 by 900 in a room of 600 by 600 gives 1 and 0.67, and the smaller
    // scales both axes.
    const Vector2 ratio = room / glm::max(m_Content->GetSize(), room);
    const Vector3 scale(std::min(ratio.x, ratio.y));
    if (scale != Object().GetLocalScale()) Object().SetLocalScale(scale);
}

}  // namespace Engine
