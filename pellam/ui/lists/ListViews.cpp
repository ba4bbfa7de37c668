/*
 * Computes where equal items stand in a line or a grid, and which index is the first in view. Both
 * work from the pitch: the scrolled distance divided by it gives a line, and a line multiplied by
 * it gives a position. Init has to come first, because it reads the item size from the template
 * and, for a grid, derives the number of items per line.
 */
#include "pellam/ui/lists/ListViews.h"

#include "base/Console.h"
#include "base/Numeric.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIRect.h"

namespace Pellam {

void UniformListView::Init() {
    IUListView::Init();
    // The sizes are divisors.
    itemSize = glm::max(itemPrefab->GetRoot()->GetComponent<IUListItemView>()->GetItemSize(-1), Vector2(1));
}

int UniformListView::FindStartIndex(int itemsPerLine) const {
    if (!content) return 0;
    const Vector2 scrolled = content->GetAnchoredPosition() * Vector2(-1, 1);
    const int line = std::clamp(Base::ToInt(scrolled[axis()] / pitch()[axis()]), 0, lstCount);
    const int index = line * itemsPerLine;
    return index < lstCount ? index : 0;
}

// Spacing counts only between lines: three lines of 90 with a spacing of 10 make 290. The other
// axis keeps the scroll area's size.
Vector2 UniformListView::MeasureLines(int lines) const {
    Vector2 size = scrollRectSize;
    size[axis()] =
        itemSize[axis()] * static_cast<float>(lines) + spacing[axis()] * static_cast<float>(std::max(lines - 1, 0));
    return size;
}

// Rows count downwards while y points up, hence the flip. In a content 290 high with items of 90
// and a spacing of 10, rows 0, 1 and 2 stand at y 100, 0 and -100, before padding.
Vector2 UniformListView::PlaceInGrid(int column, int row) const {
    const Vector2 fromFirst = Vector2(column, row) * pitch() - (GetContentSize() - itemSize) / 2.f;
    return Vector2(fromFirst.x, -fromFirst.y) + padding;
}

Handle<SceneObject> UniformListView::GetItemGameObject(Handle<SceneObject> content, int index) {
    // An index past the end appends a single item, so indexes have to be asked for in ascending
    // order to match their items.
    if (index >= std::ssize(lstItems)) return lstItems.emplace_back(itemPrefab->Instantiate(content));
    const Handle<SceneObject> item = lstItems.at(index);
    item->SetActive(true);
    return item;
}

void UniformListView::HideItemsFrom(int first) {
    for (int i = std::max(first, 0); i < std::ssize(lstItems); ++i) lstItems[i]->SetActive(false);
}

void USimpleListView::Describe(Engine::Fields<USimpleListView>& fields) {
    fields.Inherit<IUListView>();
    fields.Optional("alignment", &USimpleListView::alignment);
}

int USimpleListView::GetMaxShowItemNum() const {
    // A view of 300 at a pitch of 100 gives 4, as a partly scrolled list shows a piece of a fourth
    // item.
    return Base::ToInt(std::ceil(scrollRectSize[axis()] / pitch()[axis()]) + 1);
}

Vector2 USimpleListView::GetContentSize() const {
    Vector2 size = MeasureLines(lstCount);
    size[axis()] += 2 * padding[axis()];
    return size;
}

Vector2 USimpleListView::GetItemAnchorPos(int index) const {
    const Vector2 slack = (GetContentSize() - itemSize) / 2.f;
    const auto side = [this](Alignment low, Alignment high) {
        // An alignment that belongs to the other axis, such as Top in a column, centres the items.
        return alignment == low ? -1.f : alignment == high ? 1.f : 0.f;
    };
    if (layout == Layout::Vertical)
        return {slack.x * side(Alignment::Left, Alignment::Right) + padding.x, PlaceInGrid(0, index).y};
    return {PlaceInGrid(index, 0).x, slack.y * side(Alignment::Top, Alignment::Bottom) + padding.y};
}

void USimpleListView::AdjustViewportSize(Vector2 contentSize) {
    const bool isShort = contentSize.x < scrollRectSize.x || contentSize.y < scrollRectSize.y;
    if (!viewPort || alignment != Alignment::Mid || !(isShort || m_IsViewShrunk)) return;
    // A list that has grown since gets its whole view back.
    m_IsViewShrunk = isShort;
    const Vector2 size = isShort ? contentSize : scrollRectSize;
    viewPort->SetSize(size);
    viewPort->SetAnchoredPosition({-size.x / 2, size.y / 2});
}

void UGridListView::Describe(Engine::Fields<UGridListView>& fields) {
    fields.Inherit<IUListView>();
    fields.Optional("m_MaxRow", &UGridListView::m_MaxRow);
    fields.Optional("m_MaxCol", &UGridListView::m_MaxCol);
}

void UGridListView::Init() {
    UniformListView::Init();
    const Vector2 fit = scrollRectSize / pitch();
    numPerRow = m_MaxRow > 0 ? m_MaxRow : Base::ToInt(fit.x);
    numPerColumn = m_MaxCol > 0 ? m_MaxCol : Base::ToInt(fit.y);
    if (numPerRow <= 0 || numPerColumn <= 0)
        Base::Console::Error("ScrollRect size is too small to contain even one item");
    // Line counts are divisors, so they can't stay at 0.
    numPerRow = std::max(numPerRow, 1);
    numPerColumn = std::max(numPerColumn, 1);
}

int UGridListView::GetMaxShowItemNum() const {
    return itemsPerLine() * (Base::ToInt(scrollRectSize[axis()] / itemSize[axis()]) + 2);
}

Vector2 UGridListView::GetContentSize() const { return MeasureLines((lstCount + itemsPerLine() - 1) / itemsPerLine()); }

Vector2 UGridListView::GetItemAnchorPos(int index) const {
    const int line = index / itemsPerLine();
    const int place = index % itemsPerLine();
    return layout == Layout::Vertical ? PlaceInGrid(place, line) : PlaceInGrid(line, place);
}

}  // namespace Pellam
