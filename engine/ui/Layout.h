#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UIRect.h"

namespace Engine {

// The axes on which an element takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

constexpr auto EnumNames(Fit) {
    return std::to_array<EnumName<Fit>>(
        {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
}

// A component that sizes its own rectangle or places its children. The canvases run their active layouts in every
// frame, after the late updates: all measure, children first, and then all arrange, parents first.
class Layout {
public:
    // Lays out the active branch now, for code that needs the results in the same frame.
    static void Apply(const SceneObject& object);
    static void ApplyToCanvases();

    // Whether Measure and Arrange never do anything, so that the canvases may leave it out of their passes. It must
    // not change once the component is loaded.
    virtual bool IsIdle() const { return false; }

protected:
    ~Layout() = default;

    virtual void Measure() {}
    virtual void Arrange() {}

    // Gives the object the size on those axes.
    void Resize(SceneObject& object, Fit fit, Vector2 size);
    // The rectangle of the layout's object, also before it has a UIRect of its own.
    Rect GetOwnRect(const SceneObject& object) const;

private:
    // Nothing in a pass destroys a component, so plain pointers serve.
    static void Run(const std::vector<Layout*>& layouts);

    // The object's UIRect, once Resize has made sure of it: finding it again in every pass was much of a pass's cost.
    Handle<UIRect> m_OwnRect;
};

// Makes the layout on its parent leave this object alone.
class Floating final : public Component {};

// The common part of layouts that place their active children. It anchors them to its top left corner.
class GroupLayout : public Component, public Layout {
public:
    static void Describe(Fields<GroupLayout>& fields);

protected:
    // The children that it places. Good until the structure below it changes, which nothing in a layout pass does.
    const std::vector<Handle<UIRect>>& GetItems() const;
    // The size that the items take together, without the padding.
    virtual Vector2 GetContentSize(const std::vector<Handle<UIRect>>& items) const = 0;
    // The space inside the padding, and where content of that size starts in it. Both run from the top left, y down.
    Vector2 GetRoom() const;
    Vector2 GetStart(Vector2 contentSize) const;
    static void Place(UIRect& item, Vector2 corner, Vector2 size);

    Vector2 m_Spacing{0};

private:
    void Measure() override;

    Margins m_Padding;
    Spot m_Align;
    Fit m_Fit = Fit::None;

    // Found again only when the structure below has changed: finding them was most of the cost of a layout pass.
    mutable std::vector<Handle<UIRect>> m_Items;
    mutable std::uint32_t m_ItemsVersion = 0;
};

// Puts its children one after another, each at its own size unless it is told to stretch or share.
class LineLayout : public GroupLayout {
public:
    static void Describe(Fields<LineLayout>& fields);

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    Vector2 GetContentSize(const std::vector<Handle<UIRect>>& items) const override;
    void Arrange() override;

    int m_Axis;
    bool m_Stretch = false;  // Children take the whole room across the line.
    bool m_Share = false;    // Children divide the room along the line equally.
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Puts its children in equal cells, row by row.
class GridLayout final : public GroupLayout {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    Vector2 GetContentSize(const std::vector<Handle<UIRect>>& items) const override;
    void Arrange() override;
    int CountColumns() const;

    Vector2 m_Cell{100};
    int m_Columns = 0;  // 0 for as many as fit.
};

// Scales its object down until the content fits in the object's rectangle, so that a tall window suits a short screen.
class ShrinkToFit final : public Component, public Layout {
public:
    static void Describe(Fields<ShrinkToFit>& fields);

private:
    void Arrange() override;

    Handle<UIRect> m_Content;
    Margins m_Margin;
};

}  // namespace Engine
