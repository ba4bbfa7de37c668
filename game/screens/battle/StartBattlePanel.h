#pragma once

#include "game/Common.h"
#include "game/events/Events.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Button;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class StartBattleChooseItem;
class StartBattlePropItem;
class TDLevel;

// The screen before a shooting battle. The player fills three slots, a friend and two weapons, from a list of
// candidates for the selected one, and then pays stamina to fight. Each choice goes into the record at once.
class StartBattlePanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<StartBattlePanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void OnChooseWeapon(const ChooseWeaponEvent& event);
    void OnChooseStartBattleTitle(const ChooseStartBattleTitleEvent& event);
    void OnClickPerson();
    void OnClickWeapon();
    void OnClickFight();

    void ShowSlots();
    void ChooseItem(int index);
    template <class Record>
    void ShowCandidates(const std::vector<std::shared_ptr<Record>>& records, int slot);
    Engine::Routine StartUI();

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<StartBattlePropItem> m_CardTemplate;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnFight;
    Handle<Engine::Button> m_BtnPerson;
    Handle<Engine::Button> m_BtnWeapon;
    Handle<StartBattleChooseItem> m_ItemFriend;
    Handle<StartBattleChooseItem> m_ItemWeapon1;
    Handle<StartBattleChooseItem> m_ItemWeapon2;
    Handle<SceneObject> m_ListLayout;
    Handle<Engine::Text> m_TxtDay;
    Handle<Engine::Text> m_TxtStrength;
    std::vector<Handle<StartBattlePropItem>> m_LstItem;  // The strongest first.
    int m_ChooseIndex = 0;
    std::shared_ptr<const TDLevel> m_LevelConfig;

    Handle<SceneObject> m_ObjBossDay;
    Handle<SceneObject> m_ObjNoCandidate;
    // The tabs' lit looks.
    Handle<SceneObject> m_ObjPersonLit;
    Handle<SceneObject> m_ObjWeaponLit;
};

}  // namespace Torvane::Game
