#pragma once

#include "game/Common.h"
#include "game/events/Events.h"
#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class PropSaveData;
class WeaponData;

// One owned weapon in the weapon choice.
class ChooseListItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChooseListItem>& fields);

    // Once for each row.
    void Init(std::shared_ptr<PropSaveData> record);
    void UpdateButton();
    void OnClickChoose();

private:
    Handle<Engine::Button> m_BtnChoose;
    Handle<Engine::Text> m_TxtBtn;
    Handle<Engine::Image> m_ImgIcon;
    Handle<SceneObject> m_ObjLock;
    Handle<Engine::Text> m_TxtLv;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtAtk;
    Handle<Engine::Text> m_TxtIas;
    Handle<Engine::Text> m_TxtTips;
    Handle<Engine::Image> m_ImgColorBg;
    std::shared_ptr<PropSaveData> m_Data;
    std::shared_ptr<WeaponData> m_WeaponData;
};

// One of the two slots of the weapon choice.
class ChooseWeaponItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChooseWeaponItem>& fields);

    // Define::INVALID_ID shows it empty.
    void ShowChooseWeapon(int id);
    void SettChoose(bool chosen);

    Handle<Engine::Button> m_BtnChoose;
    bool isChoose = false;

private:
    Handle<Engine::Image> m_ImgIcon;
    Handle<SceneObject> m_ObjChoose;
    Handle<SceneObject> m_ObjNone;
    Handle<SceneObject> m_ObjIconBg;
};

// A dialog that puts owned weapons into the two slots. Opened with any argument, as it is from a battle, it stops
// game time once it has eased in.
class ChooseWeaponPanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<ChooseWeaponPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnPanelShowComplete() override;

    void OnChooseWeapon(const ChooseWeaponEvent& event);
    void OnClickClose();
    void SelectSlot(bool isSecond);
    void ShowSlots();

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnClose;
    Handle<SceneObject> m_TrsList;
    Handle<ChooseListItem> m_LstItemObj;
    Handle<ChooseWeaponItem> m_Weapon1;
    Handle<ChooseWeaponItem> m_Weapon2;
    std::vector<Handle<ChooseListItem>> m_LstItem;
    bool isFps = false;
};

}  // namespace Torvane::Game
