/*
 * Builds a grid of grant buttons from the item table when the panel opens, and tears it down when
 * it closes. Clicks there and on the five bulk buttons go straight to Cheats, while the typed
 * values get there only through the save button, once they have been parsed. The panel's own click
 * handlers belong in OnUIInit, because OnOpen would add them again at each opening.
 */
#include "game/screens/cheat/TestPanel.h"

#include "base/Parse.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/core/economy/Cheats.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/ListItems.h"
#include "game/tables/TDPropBase.h"
#include "game/widgets/PopupPanel.h"

namespace Torvane::Game {
namespace {

// Turns an out_of_range from the constructor into an empty result, so that OnClickSave can test
// the coins as it tests the ints.
std::optional<BigInteger> ParseAmount(std::string_view text) {
    try {
        return BigInteger(text);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

void TestPropItem::Describe(Engine::Fields<TestPropItem>& fields) {
    fields.Required("m_BtnAdd", &TestPropItem::m_BtnAdd);
    fields.Required("m_Txt", &TestPropItem::m_Txt);
}

void TestPropItem::Init(int id, int star, const std::string& name) {
    m_Id = id;
    m_Star = star;
    m_Txt->SetText(Format("{0}\n{1}\n{2}", id, name, star));
    // This adds a handler, so a second Init on the same item would make one click grant twice.
    // OnOpen calls it once for each new item.
    m_BtnAdd->clicked.Add({this, &TestPropItem::OnClickAdd});
}

void TestPropItem::OnClickAdd() { Cheats::GrantItem(m_Id, m_Star); }

void TestPanel::Describe(Engine::Fields<TestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnSave", &TestPanel::m_BtnSave);
    fields.Required("m_BtnClose", &TestPanel::m_BtnClose);
    fields.Required("m_Ipt1", &TestPanel::m_Ipt1);
    fields.Required("m_Ipt2", &TestPanel::m_Ipt2);
    fields.Required("m_Ipt3", &TestPanel::m_Ipt3);
    fields.Required("m_Ipt4", &TestPanel::m_Ipt4);
    fields.Required("m_ObjType", &TestPanel::m_ObjType);
    fields.Required("m_ObjStar", &TestPanel::m_ObjStar);
    fields.Required("m_Layout", &TestPanel::m_Layout);
    fields.Required("m_BtnUnlcokAllProp1", &TestPanel::m_BtnUnlcokAllProp1);
    fields.Required("m_BtnUnlcokAllProp2", &TestPanel::m_BtnUnlcokAllProp2);
    fields.Required("m_BtnUnlcokAllProp3", &TestPanel::m_BtnUnlcokAllProp3);
    fields.Required("m_BtnUnlcokAllProp4", &TestPanel::m_BtnUnlcokAllProp4);
    fields.Required("m_BtnUnlcokAllProp5", &TestPanel::m_BtnUnlcokAllProp5);
}

void TestPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    OpenDependPanel(EngineUI::MaskPanel, -1);
    m_BtnSave->clicked.Add({this, &TestPanel::OnClickSave});
    m_BtnClose->clicked.Add({this, &TestPanel::CloseSelfPanel});
    int star = 0;
    for (const auto& button :
         {m_BtnUnlcokAllProp1, m_BtnUnlcokAllProp2, m_BtnUnlcokAllProp3, m_BtnUnlcokAllProp4, m_BtnUnlcokAllProp5}) {
        // The capture raises the outer counter and keeps its own copy, so the buttons grant stars
        // 1 to 5 in the order of the list.
        button->clicked.Add([star = ++star] { Cheats::GrantAll(star); });
    }
}

void TestPanel::OnOpen() {
    AbstractPanel::OnOpen();
    // Only the day comes from the record. The coins and diamonds below are fixed presets, which
    // OnClickSave passes on unless they are edited.
    m_Ipt1->SetText(Base::ToString(PlayerInfoMgr::data()->currentIdleLevel));
    m_Ipt2->SetText("改上面的，这个没用");
    m_Ipt3->SetText("9999999999999999");
    m_Ipt4->SetText("999999");

    for (const auto& item : TDPropBaseTable::dataList()) {
        const Handle<SceneObject> row = AddListItem(m_ObjType, m_Layout);
        for (int star = 1; star <= Define::MAX_STAR; ++star) {
            AddListItem(m_ObjStar, row)->GetComponent<TestPropItem>()->Init(item->iD(), star, item->name());
        }
    }
}

void TestPanel::OnClose() {
    AbstractPanel::OnClose();
    // Without this, the next opening would add the whole table again. It takes every child of the
    // layout, so the two patterns must lie outside it.
    for (const auto& row : m_Layout->GetChildren()) Engine::Destroy(row);
}

void TestPanel::OnClickSave() {
    const std::optional<int> day = Base::ParseInt(m_Ipt1->GetText());
    const std::optional<BigInteger> coins = ParseAmount(m_Ipt3->GetText());
    const std::optional<int> diamonds = Base::ParseInt(m_Ipt4->GetText());
    if (!day || !coins || !diamonds) return ShowRefusal("The day, coins and diamonds must be numbers.");
    Cheats::SetUp(*day, *coins, *diamonds);
    CloseSelfPanel();
}

}  // namespace Torvane::Game
