#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"

namespace Engine {
class Button;
class Canvas;
class ClipPlayer;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace Engine
namespace Pellam {
class BigInteger;
}

namespace Torvane::Game {

class BasementData;

// The controls on the front of one factory: its price while it is locked, and then its level, its figures, its
// turbo bar and the buttons that improve it.
class BasementView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BasementView>& fields);

    void Init(std::shared_ptr<BasementData> data);
    // Shows the turbo.
    void Tick(float fDeltaTime);
    // Shows the level and its figures anew, with a notice at level 1 and at every stage.
    void UpdateLvInfo();
    // Presents the unlocking, once it is in the record.
    void Unlcok();
    void ShowTips();

    // The tutorial calls these too. Unlocking an open factory or upgrading a locked one does nothing.
    void OnClickUnlcok();
    void OnClickUpgrade();
    void OnClickSystem();

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool IsUnlocked() const;
    void OfferGuideSteps();

    void UpdateUIShow();
    void UpdateCommonUI();
    void UpdateOldInfo();
    void ShowLevel();
    void ShowUpgradeInfo();

    void OnUpdateBasement(const UpdateBasementEvent& event);
    void OnUpdateBasementProp(const UpdateBasementPropEvent& event);
    // The guide only announces itself: it finds the button without an answer.
    void OnGuideGetButtonPos(const GuideButtonPosEvent& /*event*/) {}

    Handle<SceneObject> m_ObjLock;
    Handle<Engine::Button> m_BtnUnlock;
    Handle<Engine::Text> m_TxtUnlockPrice;
    Handle<Engine::Text> m_TxtLockName;

    Handle<SceneObject> m_ObjUnlock;
    Handle<Engine::Text> m_TxtBaseName;
    Handle<Engine::Text> m_TxtBaseLv;
    Handle<Engine::Text> m_TxtBaseAtk;
    Handle<Engine::Text> m_TxtBaseSpeed;
    Handle<Engine::Slider> m_ImgLvSlider;
    Handle<Engine::Button> m_BtnUpgrade;
    Handle<Engine::Text> m_TxtUpgradePrice;
    Handle<Engine::Button> m_BtnSystem;
    Handle<SceneObject> m_TrsTurboRoot;
    Handle<SceneObject> m_ObjTurboUI;
    Handle<SceneObject> m_ObjHeader;     // The name and the gauge.
    Handle<SceneObject> m_ObjTurboHint;  // Gives way to the segments once one is lit: they share the gauge.

    Handle<SceneObject> m_ObjUpgradeInfo;
    Handle<Engine::ClipPlayer> m_AnimInfo;
    Handle<Engine::Image> m_SpIcon;
    Handle<Engine::Text> m_TxtOldAtk;
    Handle<Engine::Text> m_TxtNewAtk;
    Handle<Engine::Text> m_TxtOldTime;
    Handle<Engine::Text> m_TxtNewTime;

    Handle<SceneObject> m_ObjTips;
    Handle<Engine::ParticleSystem> m_ParUseCoin;
    Handle<SceneObject> m_ObjRedPoint;

    std::shared_ptr<BasementData> m_Data;
    Handle<Engine::Canvas> m_Canvas;
    std::string m_UIdps;
    std::string m_UItime;
    int m_TimerUpdateUI = -1;
    int m_TimerUpgradeInfo = -1;
    std::vector<Handle<Engine::Image>> m_LstTrubo;
    std::size_t m_LitTurbo = 0;  // How many of them Tick has shown.
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
