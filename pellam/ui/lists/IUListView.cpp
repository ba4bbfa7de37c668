/*
 * Recycles a small set of cell objects over a long list of indexes. The first SetDataCount
 * prepares the scroll area and its content; after that, a new count or a change of the first
 * visible index leads to a refresh. A refresh sizes the content, releases the cells whose index
 * left the window, hands them to the indexes that entered it, and only then switches the objects
 * on or off. The window comes from the subclass's geometry, which clicks and progress use as well.
 */
#include "pellam/ui/lists/IUListView.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/controls/ScrollArea.h"
#include "pellam/kernel/Defines.h"

namespace Pellam {
namespace {

using Engine::UIRect;

constexpr Color kMaskColor{0, 0, 0, 5.f / 255};
// A jump stops this short of either end.
constexpr float kJumpMin = 0.001f;
constexpr float kJumpMax = 0.999f;

}  // namespace

Vector2 IUListItemView::GetItemSize(int /*index*/) const { return UIRect::Of(Object()).GetSize(); }

void IUListView::CellHandler::UpdatePosition(Vector2 position) const {
    const Vector2 centre(0.5f);
    const auto rect = UIRect::Ensure(root);
    rect->SetAnchors(centre, centre);
    rect->SetPivot(centre);
    rect->SetAnchoredPosition(position);
    root->SetLocalScale(Vector3(1));
}

void IUListView::CellHandler::ChangeGameObjectState(bool state) const {
    if (root->IsActiveSelf() != state) root->SetActive(state);
}

void IUListView::Describe(Engine::Fields<IUListView>& fields) {
    fields.Required("itemPrefab", &IUListView::itemPrefab);
    fields.Optional("layout", &IUListView::layout);
    fields.Optional("padding", &IUListView::padding);
    fields.Optional("spacing", &IUListView::spacing);
    fields.Optional("needMask", &IUListView::needMask);
    fields.Optional("m_ScrollRect", &IUListView::m_ScrollRect);
    fields.Optional("content", &IUListView::content);
    fields.Optional("viewPort", &IUListView::viewPort);
}

void IUListView::Init() {
    if (!m_ScrollRect) m_ScrollRect = Object().GetOrAddComponent<Engine::ScrollArea>();
    m_ScrollRect->scrolled.Add({this, &IUListView::OnValueChanged});
    m_ScrollRect->SetAxes(layout == Layout::Horizontal, layout == Layout::Vertical);

    if (!content) {
        content = UIRect::Ensure(SceneObject::Create("content", GetObject()));
        content->Object().SetLayer(LayerDefine::LAYER_UI);
    }
    // With pivot and anchors at the top left, scrolling down raises the anchored y and scrolling
    // right lowers the anchored x. UniformListView::FindStartIndex relies on these signs.
    const Vector2 topLeft(0, 1);
    content->Object().SetLocalPosition({});
    content->Object().SetLocalScale(Vector3(1));
    content->SetPivot(topLeft);
    content->SetAnchors(topLeft, topLeft);
    content->SetAnchoredPosition({});
    m_ScrollRect->SetContent(content);
    scrollRectSize = UIRect::Of(m_ScrollRect->Object()).GetSize();

    if (needMask) {
        if (!GetComponent<Engine::Graphic>()) Object().AddComponent<Engine::Image>()->SetColor(kMaskColor);
        Object().GetOrAddComponent<Engine::ClipMask>();
    }
}

void IUListView::SetDataCount(int count) {
    if (!std::exchange(initialized, true)) Init();
    m_Snapper.SetUp(m_ScrollRect, layout, count);
    // Releasing each cell makes the refresh render even an index that stays visible, as its data
    // may have changed. The objects remain active meanwhile, so one that is taken again doesn't go
    // off and on.
    for (CellHandler& cell : m_CellHandlerList) cell.dataIndex = kFree;
    lastStartInex = -1;
    lstCount = std::max(count, 0);
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (initialized) RefreshListView();
}

Handle<SceneObject> IUListView::GetCellRootByIndex(int index) const {
    const auto cell = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
    // Free cells carry -1, so without the test a negative index could find one of them.
    return index < 0 || cell == m_CellHandlerList.end() ? nullptr : cell->root;
}

// The reference holds only until the cell list grows again.
IUListView::CellHandler& IUListView::TakeFreeCell() {
    const auto cell = std::ranges::find(m_CellHandlerList, kFree, &CellHandler::dataIndex);
    if (cell != m_CellHandlerList.end()) return *cell;
    const Handle<SceneObject> root = itemPrefab->Instantiate(content->GetObject());
    root->SetLayerWithChildren(content->Object().GetLayer());
    return m_CellHandlerList.emplace_back(CellHandler{root});
}

void IUListView::RefreshListView() {
    const Vector2 contentSize = GetContentSize();
    AdjustViewportSize(contentSize);
    content->SetSize(contentSize);

    const int start = GetStartIndex();
    const int end = start + GetCurrentShowItemNum();
    // Cells are released before any is taken: with six in the window, a start that moves from 0 to
    // 1 frees the cell of index 0 for index 6.
    for (CellHandler& cell : m_CellHandlerList) {
        if (!IsIntInRange(cell.dataIndex, start, end)) cell.dataIndex = kFree;
    }
    // The renderer may itself change the count.
    for (int index = start; index < end && index < lstCount; ++index) {
        if (GetCellRootByIndex(index)) continue;
        CellHandler& cell = TakeFreeCell();
        cell.dataIndex = index;
        cell.UpdatePosition(GetItemAnchorPos(index));
        m_CellRenderer(cell.root, index);
    }
    // The loop walks a copy, which stays valid if switching an object leads back into the list and
    // adds cells.
    for (const CellHandler& cell : std::vector(m_CellHandlerList)) cell.UpdateActivityState();

    // Ten items and a window of four give 8 stops, so start 0 reports 1/8 and start 7 reports 1.
    // The lower bound keeps the divisor positive when the list is shorter than its window.
    const int stops = std::max(GetDataCount() - GetMaxShowItemNum() + 2, 1);
    OnProgress(Engine::Clamp01(static_cast<float>(start + 1) / static_cast<float>(stops)));
}

void IUListView::OnValueChanged(Vector2 /*position*/) {
    const int start = GetStartIndex();
    // The new start is stored before the refresh, so a scroll event raised during it with the same
    // start doesn't refresh again.
    if (std::exchange(lastStartInex, start) != start) RefreshListView();
}

void IUListView::OnPointerClick(const Engine::PointerEvent& eventData) {
    const auto canvas = Engine::Canvas::Of(Object());
    if (!initialized || !canvas) return;
    const auto local = canvas->ScreenToLocal(content->Object(), eventData.position);
    if (!local) return;

    const Vector2 point = *local - content->GetRect().GetCenter();
    const int start = GetStartIndex();
    for (int index = start; index < start + GetCurrentShowItemNum(); ++index) {
        // Both gaps are at most zero only within half an item's size of its centre, so a click on
        // the spacing hits nothing.
        const Vector2 gap = glm::abs(point - GetItemAnchorPos(index)) - GetItemSize(index) / 2.f;
        if (gap.x <= 0 && gap.y <= 0) return OnClick(index);
    }
}

Vector2 IUListView::normalizedPosition() const { return m_ScrollRect ? m_ScrollRect->GetScrollShare() : Vector2(); }

void IUListView::Jump2Index(int index) {
    if (GetDataCount() <= 0) return;
    m_ScrollRect->SetVerticalShare(
        std::clamp(static_cast<float>(index) / static_cast<float>(GetDataCount()), kJumpMin, kJumpMax));
}

void IUListView::OnEndDrag(const Engine::PointerEvent& /*eventData*/) {
    // A move of zero still rounds, which takes the area from where the drag left it to the nearest
    // stop.
    if (m_IsAutoAdjustPosition) m_Snapper.MoveBy(0);
}

}  // namespace Pellam
