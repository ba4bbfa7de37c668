/*
 * Checks list views that show many rows with few cells, and the helpers that snap scrolling to
 * whole cells or pages. Make builds a list with cells of 100 units and hooks in a renderer that
 * records the indexes it draws; tests then scroll, resize or click and compare those indexes, the
 * geometry and the reused cells. TakeRendered empties the record, so a check sees just what was
 * drawn since the last one.
 */
#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollArea.h"
#include "pellam/ui/lists/ListViews.h"
#include "pellam/ui/lists/ScrollRectHelpers.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;
using testing::ElementsAre;

namespace {

class ClickedGrid final : public UGridListView {
public:
    std::vector<int> clicks;

protected:
    void OnClick(int index) override { clicks.push_back(index); }
};

class ListView : public Testing::PanelTest {
protected:
    ListView() {
        // Make names its component as text in a template, so the class has to be registered before
        // a list is built.
        Engine::RegisterComponents<ClickedGrid>();
        MakeTemplate("{UIRect: {size: 100}, UListItemView: {}, Image: {}}", "Cell");
    }

    void Make(const std::string& component, const std::string& fields, int count, int size = 500) {
        m_List = Show(Format("UIRect: {{size: {2}}}\nScrollArea: {{}}\n{0}: {{itemPrefab: Cell, needMask: true, {1}}}",
                             component, fields, size))
                     ->GetComponent<IUListView>();
        // Set before the count, because setting the count already draws the first cells.
        m_List->SetCellRenderer([this](Handle<SceneObject>, int index) { m_Rendered.push_back(index); });
        m_List->SetDataCount(count);
    }

    Handle<Engine::ScrollArea> Area() const { return m_List->GetComponent<Engine::ScrollArea>(); }
    void ScrollTo(float y) {
        Area()->GetContent()->SetAnchoredPosition({0, y});
        Step();
    }
    std::vector<int> TakeRendered() { return std::exchange(m_Rendered, {}); }

    Handle<IUListView> m_List;
    std::vector<int> m_Rendered;
};

TEST_F(ListView, RendersOnlyWhatComesIntoViewAndReusesItsCells) {
    Make("USimpleListView", "", 20);
    EXPECT_THAT(TakeRendered(), ElementsAre(0, 1, 2, 3, 4, 5));
    const auto first = m_List->GetCellRootByIndex(0);
    // The view now spans 150 to 650, rows 1 to 6. Only row 6 is new, and it takes the cell that
    // row 0 gave up; the forced update doesn't draw the others again.
    ScrollTo(150);
    m_List->ForceUpdateList();
    EXPECT_THAT(TakeRendered(), ElementsAre(6));
    EXPECT_EQ(m_List->GetCellRootByIndex(6), first);

    m_List->SetDataCount(3);
    EXPECT_THAT(TakeRendered(), ElementsAre(1, 2));
    m_List->SetDataCount(0);
    m_List->Jump2Index(1);
    m_List->Move2Next();
    EXPECT_THAT(TakeRendered(), ElementsAre());
    // The emptied list keeps its six cells, switched off, under the content.
    EXPECT_EQ(Area()->GetContent()->Object().GetChildCount(), 6);
    EXPECT_FALSE(first->IsActiveSelf());
}

TEST_F(ListView, Geometry) {
    struct Case {
        std::string component, fields;
        int most;
        Vector2 content, seventh;
    };
    // Positions count from the content's centre. First case: 12 cells, 11 gaps of 10 and twice 6
    // of padding make 1322; the seventh cell lies at x = 250 - 50 + 4 = 204 and y = 661 - 50 - 6 *
    // 110 + 6 = -43. The last case fills downwards, four to a column, so the seventh is third in
    // the second column: x = -160 + 110 + 50 = 0 and y = 250 - 50 - 220 = -20.
    for (const Case& c : std::vector<Case>{
             {"USimpleListView", "alignment: Right, spacing: [0, 10], padding: [4, 6]", 6, {500, 1322}, {204, -43}},
             {"USimpleListView", "layout: Horizontal, alignment: Mid", 6, {1200, 500}, {50, 0}},
             {"UGridListView", "", 35, {500, 300}, {-100, 0}},
             {"UGridListView", "layout: Horizontal, m_MaxCol: 4, spacing: 10", 28, {320, 500}, {0, -20}},
         }) {
        SCOPED_TRACE(c.fields);
        Make(c.component, c.fields, 12);
        EXPECT_EQ(m_List->GetMaxShowItemNum(), c.most);
        EXPECT_EQ(m_List->GetContentSize(), c.content);
        EXPECT_EQ(m_List->GetItemAnchorPos(6), c.seventh);
    }
    // With no room for even one cell the grid still uses one column, so 3 cells make a height of
    // 300.
    ExpectError("ScrollRect size is too small to contain even one item");
    Make("UGridListView", "", 3, 50);
    EXPECT_EQ(m_List->GetContentSize().y, 300);
}

TEST_F(ListView, AClickOnAScaledAndScrolledListFindsItsCell) {
    Make("ClickedGrid", "spacing: 20", 60);
    ScrollTo(250);
    Tap(m_List->GetCellRootByIndex(19));
    // Four cells with gaps of 20 fit across 500, so 13 and 14 are neighbours and their midpoint
    // falls in the gap, which counts as no click.
    Tap((ScreenPointOf(m_List->GetCellRootByIndex(13)) + ScreenPointOf(m_List->GetCellRootByIndex(14))) / 2.f);
    EXPECT_THAT(m_List.As<ClickedGrid>()->clicks, ElementsAre(19));
}

TEST_F(ListView, SnapsToWholeCells) {
    Make("USimpleListView", "", 11);
    // Eleven cells give ten steps of 0.1, so 0.49 settles on 0.5 and one cell back is 0.4.
    m_List->Move2Target(0.49f);
    Wait(0.4);
    EXPECT_NEAR(m_List->normalizedPosition().y, 0.5f, 1e-3);
    m_List->Move2Pre();
    Wait(0.4);
    EXPECT_NEAR(m_List->normalizedPosition().y, 0.4f, 1e-3);

    const auto pages = Show(R"(
UIRect: {size: 500}
TouchArea: {}
ScrollArea: {content: Pages, horizontal: true, vertical: false}
ScrollRectAutoAdjustPosition: {m_Layout: Horizontal, m_ScrollRect: .}
children: [{name: Pages, UIRect: {at: left, size: [1500, 500]}}])");
    pages->GetComponent<ScrollRectAutoAdjustPosition>()->EnableAutoAdjust(3);
    // A fifth of the way is not half a page, but the swipe leans it over.
    Engine::Input::QueuePointerPress({400, 480});
    // Each step takes in what was queued before it, so the press and the first two moves get a
    // frame each; the last move, which goes nowhere, comes together with the release.
    for (const float x : {380.f, 240.f, 240.f}) {
        Step();
        Engine::Input::QueuePointerMove({x, 480});
    }
    Engine::Input::QueuePointerRelease();
    Wait(1);
    EXPECT_NEAR(pages->GetComponent<Engine::ScrollArea>()->GetScrollShare().x, 0.5f, 1e-3);
}

}  // namespace
