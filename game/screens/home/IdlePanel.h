#pragma once

#include <vector>

#include "game/Common.h"
#include "game/events/Events.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/world/WorldUI.h"

namespace Engine {
class Button;
class Image;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class DoubleIncomeEnter;
class DoubleSpeedEnter;

// The day's badge. It floats over a point of the base, and waits at the top of the screen while that point is
// scrolled away. Its parent needs a child named "layout", which holds the badge meanwhile.
class IdleWorldUI_go final : public WorldUIBindTransform {
public:
    static void Describe(Engine::Fields<IdleWorldUI_go>& fields);

    void UpdateInfo();

private:
    void OnCreate() override;
    bool IsNeedUpdate() override;

    Handle<SceneObject> m_TrsBg;
    Handle<Engine::Text> m_TxtDays;
    Handle<SceneObject> canves;
};

// The main screen, over the idle base: how the wave or the boss fight stands, the boosts, the shop, the free coins
// and the way into battle. It also starts the tutorial's steps that begin at home.
class IdlePanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<IdlePanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnStageProgress(const StageProgressEvent& event);
    void OnBossHp(const BossHpEvent& event);
    void OnUnlcokBasement(const UnlockBasementEvent& event);
    void OnIdleCreateFinished(const IdleCreateFinishedEvent& event);
    void ShowProgress(float share, std::string text);
    // The world's overlay shows only where the world is seen, between the header and the dock.
    void ShowWorldBetweenBars();
    Engine::Routine OfferGuideSteps();

    void OnClickGiveUp();
    void OnClickFreeeCoin();
    void OnClickShop();
    void OnClickGo();

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Image> m_ObjTopMask;  // Keeps the top of the screen readable over the factories.
    Handle<Engine::Text> m_TxtStage;
    Handle<Engine::Slider> m_SliderStageProgress;
    Handle<Engine::Text> m_TxtStageProgress;
    Handle<SceneObject> m_ObjBoss;
    Handle<Engine::Slider> m_SliderBossTime;
    Handle<Engine::Button> m_BtnGiveUp;
    Handle<IdleWorldUI_go> m_WorldGo;
    Handle<DoubleSpeedEnter> m_DoubleSpeed;
    Handle<DoubleIncomeEnter> m_DoubleIncome;
    Handle<Engine::Button> m_BtnFreeCoin;
    Handle<Engine::Button> m_BtnShop;
    Handle<Engine::Button> m_BtnGo;
    bool m_IsTopAnim = false;  // The band is fading out.
};

}  // namespace Torvane::Game
