#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/Events.h"
#include "game/screens/armoury/ArmouryParts.h"
#include "game/widgets/ClosingPanel.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Image;
class ParticleSystem;
class RawImage;
class Slider;
class Template;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class PropSaveData;
class WeaponData;

// The workbench: one owned weapon, turning on the preview stage, or one factory's soldier, with its values and the
// button that buys its next level. Arrows browse to the others.
// It opens with {is a soldier, the item's or the factory's id, whether to stop the world's coins flying meanwhile}.
class UpgradePropPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<UpgradePropPanel>& fields);

    void OnClickClose();
    void OnClickLast() { SetMoveCloneInfo(false); }
    void OnClickNext() { SetMoveCloneInfo(true); }
    void OnClickUpgrade();
    void OnClickAdvance();

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelShowComplete() override;
    void OnClose() override;
    void OnUpdateWeapon(const UpdateWeaponEvent& event);
    Engine::Routine StartUI();

    void ShowItem();
    void SetMoveCloneInfo(bool isNext);
    std::shared_ptr<PropSaveData> FindNeighbourWeapon(bool isNext) const;
    bool SellWeaponLevel();

    std::shared_ptr<Engine::Template> LoadModel(const std::string& name);
    void UpdateWeaponModel();
    void UpdateRoleModel();
    void UpdateWeaponInfo();
    void UpdateRoleInfo();
    void UpdateInfoValue();
    void ShowLevel(int lv, int maxLv, const BigInteger& price);

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnLast;
    Handle<Engine::Button> m_BtnNext;
    Handle<Engine::Button> m_BtnUpgrade;
    Handle<Engine::Button> m_BtnAdvance;
    Handle<Engine::RawImage> m_RowImgae;
    Handle<SceneObject> m_ObjInfoBg;
    Handle<SceneObject> m_TrsStars;
    Handle<SceneObject> m_ObjUpgradeRedpoint;
    Handle<SceneObject> m_ObjAdvanceRedpoint;
    Handle<SceneObject> m_TrsValueRoot;
    Handle<SceneObject> m_ObjValueItem;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtLv;
    Handle<Engine::Text> m_TxtUpgradePrice;
    Handle<Engine::Text> m_TxtAdvancePrice;
    Handle<Engine::Text> m_TxtAdvancePriceTitle;
    Handle<Engine::Text> m_TxtClip;
    Handle<Engine::Text> m_TxtQuality;
    Handle<Engine::Slider> m_SldCilp;
    Handle<Engine::Image> m_ImgQuality;
    Handle<Engine::ParticleSystem> m_ParUpgrade;

    bool m_IsRole = false;
    std::shared_ptr<BasementSaveData> m_RoleSavedata;
    std::shared_ptr<PropSaveData> m_PropSaveData;
    std::shared_ptr<WeaponData> m_WeaponData;
    InfoSlide m_Slide;
    std::vector<std::string> m_LstResName;
    bool m_ChangeEffect = false;
};

}  // namespace Torvane::Game
