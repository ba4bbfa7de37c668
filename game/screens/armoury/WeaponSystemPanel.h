#pragma once

#include <memory>
#include <vector>

#include "game/screens/armoury/ArmouryParts.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class WeaponSystemPropView;

// A factory's equipment screen: its values and its next level above, and what its soldiers may carry below. It opens
// with {factory id}, or with nothing for the one it showed last.
class WeaponSystemPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<WeaponSystemPanel>& fields);

    // With `isUpdateProp` the equipment below starts afresh too.
    void SetShowInfo(bool isUpdateProp);
    void SetMoveCloneInfo(bool isNext);
    void ChooseProp() { SetShowInfo(false); }

    void OnClickLast() { SetMoveCloneInfo(false); }
    void OnClickNext() { SetMoveCloneInfo(true); }
    void OnClickUpgrade();
    void OnClickClose();

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnLast;
    Handle<Engine::Button> m_BtnNext;
    Handle<Engine::Button> m_BtnUpgrade;
    Handle<SceneObject> m_ObjInfoBg;
    Handle<Engine::Image> m_ImgStageFilled;
    Handle<Engine::Image> m_ImgIcon;
    Handle<Engine::Text> m_TxtLV;
    Handle<Engine::Text> m_TxtAtk;
    Handle<Engine::Text> m_TxtIas;
    Handle<Engine::Text> m_TxtCombat;
    Handle<Engine::Text> m_TxtBulid;
    Handle<Engine::Text> m_TxtRetreat;
    Handle<Engine::Text> m_TxtPrice;
    Handle<WeaponSystemPropView> m_Prop;

    InfoSlide m_Slide;
    int m_Id = 0;
};

}  // namespace Torvane::Game
