#pragma once

#include "engine/animation/ClipEventListener.h"
#include "game/Common.h"
#include "game/core/record/FallInfo.h"
#include "game/enums/Define.h"
#include "game/events/Events.h"
#include "game/world/battle/rewards/FallSettlementCtrl.h"
#include "pellam/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class SpriteAtlas;
}  // namespace Engine

namespace Torvane::Game {

// Pays a battle's rewards and presents them. It is opened with the Define::LevelResult, and the record has the
// rewards from that moment on; the rest is show. A chest opens and deals a card for each reward, face down. The
// player turns them and collects, and the game goes home by way of an interstitial.
class FallSettlementPanel final : public AbstractAnimPanel, public Engine::ClipEventListener {
public:
    static void Describe(Engine::Fields<FallSettlementPanel>& fields);

    // The cards leave the chest. It is an event of the opening clip.
    void OnCardDivergent();

    const std::vector<FallInfo>& rewards() const { return m_FallInfoLst; }

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnUpdate() override;
    bool OnClipEvent(std::string_view method) override;

    void ShowChest();
    void OnCardsLanded();
    void OnGenerateCard();
    Handle<SceneObject> MakeCard(const FallInfo& reward, Handle<SceneObject> place);
    void OnClickResultCard(const ClickResultCardEvent& event);
    void OnClickStep();
    void SwitchBtn();
    bool BringsNewWeapon() const;
    void OnClickGet();
    void CloseGame();

    Handle<Engine::Button> m_BtnStepClick;  // Turns every card.
    Handle<Engine::Button> m_BtnGet;
    Handle<Engine::Image> m_ImgBg;
    Handle<Engine::Image> m_ImgBg2;
    Handle<Engine::Image> m_ImgBg3;  // Its material's texture drifts.
    Handle<Engine::RawImage> m_RImgBoxOpenAnim;
    Handle<SceneObject> m_GoConsumeItem;
    Handle<SceneObject> m_GoWeaponItem;
    std::shared_ptr<Engine::SpriteAtlas> m_Atlas;
    std::vector<Handle<SceneObject>> m_PaiRootLst;  // Every place for a card. They share a parent with the backs.
    std::vector<Handle<SceneObject>> m_GoCardLst;   // The backs that fly out of the chest.
    std::vector<Handle<SceneObject>> m_GoBoxLst;    // By quality, from 1.
    float m_OffsetSpeed = 0;

    std::vector<FallInfo> m_FallInfoLst;
    std::vector<Vector3> m_FallPosLst;  // One for each reward, also for one without a card.
    int m_Quality = 1;
    int m_Index = 0;  // Cards turned by hand.
    int m_CardCount = 0;
    std::vector<Handle<SceneObject>> m_CurPaiRootLst;        // One for each reward, or none when they don't fit.
    std::optional<FallSettlementCtrl> m_FallSettlementCtrl;  // There once the battle is settled.
    Vector2 m_OffsetVec{0};
    bool m_OffFlag = false;
    Define::LevelResult m_LevelResult{};
};

}  // namespace Torvane::Game
