#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"
#include "game/events/Events.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class BasementSaveData;
class PropSaveData;
class TDPropBase;
class WeaponData;

// The card of one battle weapon, owned or not, or of one factory's soldier. A card of something that the player owns
// keeps itself up to date for as long as it exists.
class PropCardItemBase final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PropCardItemBase>& fields);

    // Its owner calls this once, before the first Init.
    void OnUIInit();

    // A weapon that the player doesn't own, as a silhouette.
    void Init(const TDPropBase& row, bool withoutUpgrade);
    // With `isFirstInit` the card starts to follow changes, unless it does so already.
    void Init(const PropSaveData& record, bool withoutUpgrade, bool isFirstInit);
    void Init(BasementSaveData& factory, bool withoutUpgrade, bool isFirstInit);

    // Opens the upgrade screen for what it shows.
    void OnClickUpgrade();
    Handle<Engine::Button> btnUpgrade() const { return m_BtnUpgrade; }

    bool isRole = false;
    int id = Define::INVALID_ID;  // Of the item, or of the factory.
    int star = 0;
    int lv = 0;
    BigInteger dps;
    Define::PropQuality quality = Define::PropQuality::Uncommon;

private:
    void OnDestroy() override;

    void OnUpdateWeapon(const UpdateWeaponEvent& event);
    void OnUpdateBasement(const UpdateBasementEvent& event);

    void ShowWeapon(const TDPropBase& row, std::shared_ptr<WeaponData> values);
    void ShowBasics(const std::string& name, int stars, bool withoutUpgrade);
    void ShowTips(bool first, bool second);
    bool IsWithoutUpgrade() const;

    Handle<Engine::Image> m_ImgBg;
    Handle<Engine::Image> m_ImgBg2;
    Handle<Engine::Text> m_TxtLv;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtAtk;
    Handle<Engine::Text> m_TxtUpgradeProgress;
    Handle<Engine::Slider> m_SldUpgradeProgress;
    Handle<Engine::Image> m_ImgIcon;
    Handle<Engine::Image> m_ImgWhiteIconl;
    Handle<SceneObject> m_TrsStar;
    Handle<Engine::Button> m_BtnUpgrade;
    Handle<SceneObject> m_ObjLv;
    Handle<SceneObject> m_ObjUpgradeProgress;
    Handle<SceneObject> m_ObjUpgradeTips1;  // There are clips for a star.
    Handle<SceneObject> m_ObjUpgradeTips2;  // There is something to buy.

    std::shared_ptr<WeaponData> m_WeaponData;
    bool m_FollowsWeapon = false;
    bool m_FollowsFactory = false;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
