#pragma once

#include "game/Common.h"
#include "game/events/Events.h"
#include "pellam/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Image;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class TDPropBase;

// The HUD's button for one of the two weapons that the player carries.
class ChangeWeaponItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChangeWeaponItem>& fields);

    void UIInit();
    // Define::INVALID_ID hides it.
    void InitWeapon(int id, bool isChoose);
    // Whether its weapon is the one in hand.
    void Choose(bool isChoose);
    void OnClickChoose();

    std::shared_ptr<const TDPropBase> config;  // Null while it has no weapon.

private:
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnChoose;
    Handle<SceneObject> m_ObjChoose;
    Handle<Engine::Image> m_ImgIcon;
    Handle<Engine::Text> m_TxtName;
};

// The HUD of the shooting battle. It follows the battle through events and FpsBattleData, and acts on it only by
// sending events. Its progress bar counts the enemies down, and then becomes the boss's for the rest of the battle.
class GamingPanel final : public AbstractAnimPanel {
public:
    static void Describe(Engine::Fields<GamingPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnUpdate() override;

    void OnRoleActBehurt(const HurtEvent& event);
    void OnRoleHpChange(int entity, bool isBoss);
    void OnUpdateLevelProgress(const LevelProgressEvent& event);
    void OnUpdateClipNum(const ClipNumEvent& event);
    void OnFpsChangeWeapon(const ChangeWeaponEvent& event);

    void ShowWeapons();
    void ShowPlayerHp(int entityId);
    void ShowBossHp(int entityId);
    void SlideProgress(float share);

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnPause;
    Handle<Engine::Button> m_BtnReload;
    Handle<Engine::Button> m_BtnChooseWeapon;
    Handle<Engine::Text> m_TxtClip;
    Handle<Engine::Text> m_TxtLevel;
    Handle<Engine::Text> m_TxtPlayerHp;
    Handle<Engine::Image> m_ImgHp;
    Handle<Engine::Image> m_ObjBehurt;
    Handle<Engine::Slider> m_SliderLevelProgress;
    Handle<Engine::Text> m_TxtLevelProgress;
    Handle<Engine::Slider> m_SliderTimeProgress;
    Handle<SceneObject> m_ObjBoss;
    std::vector<Handle<ChangeWeaponItem>> m_LstWeapon;
    Handle<SceneObject> m_ObjBossFill;  // Recolours the progress bar.
    Handle<Engine::Image> m_ImgClip;    // Filled by the share of the clip that is left.
};

}  // namespace Torvane::Game
