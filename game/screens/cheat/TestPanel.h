#pragma once

#include <string>

#include "game/Common.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
class TextField;
}  // namespace Engine

namespace Torvane::Game {

// A button of the cheat panel that grants one item at one star.
class TestPropItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestPropItem>& fields);

    void Init(int id, int star, const std::string& name);

private:
    void OnClickAdd();

    Handle<Engine::Button> m_BtnAdd;
    Handle<Engine::Text> m_Txt;
    int m_Id = 0;
    int m_Star = 0;
};

// A developer's way to set up a record: the day, currencies, and any item at any star. No screen leads to it.
class TestPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<TestPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    // Changes nothing unless all three fields hold numbers.
    void OnClickSave();

    Handle<Engine::Button> m_BtnSave;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::TextField> m_Ipt1;  // The day.
    Handle<Engine::TextField> m_Ipt2;  // Spare.
    Handle<Engine::TextField> m_Ipt3;  // Coins.
    Handle<Engine::TextField> m_Ipt4;  // Diamonds.
    Handle<SceneObject> m_ObjType;     // The pattern of an item's row.
    Handle<SceneObject> m_ObjStar;     // The pattern of a TestPropItem.
    Handle<SceneObject> m_Layout;
    Handle<Engine::Button> m_BtnUnlcokAllProp1;
    Handle<Engine::Button> m_BtnUnlcokAllProp2;
    Handle<Engine::Button> m_BtnUnlcokAllProp3;
    Handle<Engine::Button> m_BtnUnlcokAllProp4;
    Handle<Engine::Button> m_BtnUnlcokAllProp5;
};

}  // namespace Torvane::Game
