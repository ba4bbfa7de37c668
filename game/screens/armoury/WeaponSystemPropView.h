#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"

namespace Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class TDPropBase;
class WeaponSystemPanel;
class WeaponSystemPropInfo;
class WeaponSystemPropView;

// The items' icons, their backgrounds, and the stat sheet's icons.
using EquipmentAtlases = std::vector<std::shared_ptr<Engine::SpriteAtlas>>;

// The tab of one kind of equipment. It has a red dot while the player owns an item of that kind and hasn't seen it.
class WeaponSystemPropBtn final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSystemPropBtn>& fields);

    void Init(Handle<WeaponSystemPropView> view);
    void UpdatePropNew(int weaponBaseId);
    // Choosing it counts as seeing its items.
    void SetChooseState(bool isChoose);
    void OnClickChoose();

private:
    Define::PropType m_Type{};
    Handle<Engine::Button> m_BtnChoose;
    Handle<Engine::Text> m_TxtName;
    Handle<SceneObject> m_ObjLine;
    Handle<SceneObject> m_ObjRedPoint;

    Handle<WeaponSystemPropView> m_Parent;
    int m_WeaponId = Define::INVALID_ID;
};

// One piece of equipment in the list. A tap on an owned one gives it to the factory.
class WeaponSystemPropItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSystemPropItem>& fields);

    // `id` is the factory's.
    void Init(Handle<WeaponSystemPropView> parent, int id, const EquipmentAtlases& atlas, const TDPropBase& config,
              Define::PropType type);
    void ShowChooseState();
    void UpdateInfo();
    void OnClickChoose();
    void OnClickInfo();

private:
    Handle<Engine::Button> m_BtnChoose;
    Handle<Engine::Button> m_BtnInfo;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtLv;
    Handle<Engine::Text> m_TxtChoose;
    Handle<Engine::Image> m_ImgIcon;
    Handle<Engine::Image> m_ImgBg;
    Handle<Engine::Image> m_ImgLvBg;
    Handle<Engine::Image> m_ImgLvFilled;
    Handle<Engine::Image> m_ImgChoose;
    Handle<SceneObject> m_TrsStar;
    Handle<SceneObject> m_ObjLock;
    Handle<SceneObject> m_ObjLv;
    Handle<SceneObject> m_ObjChoose;

    Handle<WeaponSystemPropView> m_Parent;
    EquipmentAtlases m_Atlas;
    Define::PropType propType{};
    int basementId = 0;
    int propId = Define::INVALID_ID;
};

// The lower half of the equipment screen: the tabs, the chosen tab's items, and the stat sheet of the equipped one.
class WeaponSystemPropView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSystemPropView>& fields);

    Handle<WeaponSystemPropInfo> propInfo() const { return m_PropInfo; }

    void Init(Handle<WeaponSystemPanel> parent, EquipmentAtlases atlas);
    // Shows that factory's first tab.
    void Open(int id);
    void ResetChooseState();
    void ShowPropItem(Define::PropType type);
    // The factory's equipment has changed.
    void ChooseProp();

private:
    std::vector<Handle<WeaponSystemPropBtn>> m_LstButton;
    Handle<SceneObject> m_TrsItemLayout;
    Handle<WeaponSystemPropItem> m_ObjItem;
    Handle<WeaponSystemPropInfo> m_PropInfo;

    EquipmentAtlases m_Atlas;
    std::vector<Handle<WeaponSystemPropItem>> m_LstItem;
    int m_Id = 0;
    Handle<WeaponSystemPanel> m_Parent;
};

}  // namespace Torvane::Game
