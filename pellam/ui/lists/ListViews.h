#pragma once

#include "pellam/ui/lists/IUListView.h"

namespace Pellam {

// Where the items of a single line stand across it. In a row, Top is the side of low y and Bottom that of high y.
enum class Alignment { Left, Mid, Right, Top, Bottom };

constexpr auto EnumNames(Alignment) {
    using enum Alignment;
    return std::to_array<Engine::EnumName<Alignment>>(
        {{"Left", Left}, {"Mid", Mid}, {"Right", Right}, {"Top", Top}, {"Bottom", Bottom}});
}

// The geometry that a line and a grid share: items of the template's size, in lines across the scroll axis.
class UniformListView : public IUListView {
public:
    Vector2 GetItemSize(int /*index*/) const override { return itemSize; }
    Handle<SceneObject> GetItemGameObject(Handle<SceneObject> content, int index) override;

protected:
    void Init() override;

    // The component of a vector that lies along the scroll axis.
    int axis() const { return layout == Layout::Vertical ? 1 : 0; }
    // From one item to the next.
    Vector2 pitch() const { return itemSize + spacing; }
    int FindStartIndex(int itemsPerLine) const;
    Vector2 MeasureLines(int lines) const;
    Vector2 PlaceInGrid(int column, int row) const;
    void HideItemsFrom(int first);

    Vector2 itemSize{1};

private:
    std::vector<Handle<SceneObject>> lstItems;
};

// One column or one row.
class USimpleListView : public UniformListView {
public:
    static void Describe(Engine::Fields<USimpleListView>& fields);

    int GetMaxShowItemNum() const override;
    Vector2 GetContentSize() const override;
    Vector2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override { return FindStartIndex(1); }
    void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

protected:
    // Centres a short list with Mid alignment. The view port has its pivot at its top left, and is anchored centrally.
    void AdjustViewportSize(Vector2 contentSize) override;

private:
    Alignment alignment = Alignment::Left;
    bool m_IsViewShrunk = false;
};

// A grid that fills row by row when it scrolls vertically, and column by column otherwise.
class UGridListView : public UniformListView {
public:
    static void Describe(Engine::Fields<UGridListView>& fields);

    int GetMaxShowItemNum() const override;
    Vector2 GetContentSize() const override;
    Vector2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override { return FindStartIndex(itemsPerLine()); }
    void HideNonuseableItems() override { HideItemsFrom(lstCount); }

protected:
    void Init() override;

private:
    int itemsPerLine() const { return layout == Layout::Vertical ? numPerRow : numPerColumn; }

    // Items in a row and in a column; 0 for as many as fit.
    int m_MaxRow = 0;
    int m_MaxCol = 0;
    int numPerRow = 1;
    int numPerColumn = 1;
};

}  // namespace Pellam
