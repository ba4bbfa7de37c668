#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ClipEventListener.h"
#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class TDPropBase;

// The card of one reward. It waits face down until it is tapped, which it reports with OnClickResultCard, or until
// OnClickResultStep turns all of them. Its animator's state "UI_Boxopen_blackcard_001" is the turn, and has the event
// OnEffectActive where the face shows.
class FallItem : public Engine::Component, public Engine::ClipEventListener {
public:
    static void Describe(Engine::Fields<FallItem>& fields);

    // The atlas has the card's background and glow for each quality.
    virtual void Init(int fallID, const BigInteger& fallCnt, int star, std::shared_ptr<Engine::SpriteAtlas> atlas);
    // Plays the celebration of the item's quality.
    void OnEffectActive();

protected:
    void OnDestroy() override;
    bool OnClipEvent(std::string_view method) override;

    Handle<Engine::Image> m_ImgBg;
    Handle<Engine::Image> m_ImgEffect;
    Handle<Engine::Image> m_ImgRes;
    Handle<Engine::Button> m_BtnClick;
    Handle<Engine::Text> m_TxtCnt;
    Handle<Engine::Animator> m_Amtor;
    std::vector<Handle<Engine::ParticleSystem>> m_PsLst;  // By quality, so the first is never played.

    int m_FallID = 0;
    BigInteger m_FallCount;
    int m_Star = 0;
    std::shared_ptr<Engine::SpriteAtlas> m_Atlas;
    std::shared_ptr<const TDPropBase> m_PropBaseConfig;

private:
    void OnClickStep(const ClickResultStepEvent& event);
    void OnClick();
    void TurnOver();

    Subscriptions m_Events;
};

// A card of coins, diamonds or stamina.
class FallConsumeItem final : public FallItem {
public:
    void Init(int fallID, const BigInteger& fallCnt, int star, std::shared_ptr<Engine::SpriteAtlas> atlas) override;
};

}  // namespace Torvane::Game
