/*
 * Shows one reward as a card that is turned over once, either by a tap or by the step event that
 * turns the remaining cards. Init dresses the card by the quality of its item and holds the
 * animation still. Both ways of turning meet in TurnOver, which starts the animation, and an event
 * in that clip then sets off the particles for the quality. FallConsumeItem adds the amount as
 * text.
 */
#include "game/world/battle/rewards/FallItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDPropBase.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/EventSystem.h"

namespace Torvane::Game {

void FallItem::Describe(Engine::Fields<FallItem>& fields) {
    fields.Required("m_ImgBg", &FallItem::m_ImgBg);
    fields.Required("m_ImgEffect", &FallItem::m_ImgEffect);
    fields.Required("m_ImgRes", &FallItem::m_ImgRes);
    fields.Required("m_BtnClick", &FallItem::m_BtnClick);
    fields.Optional("m_TxtCnt", &FallItem::m_TxtCnt);
    fields.Optional("m_Amtor", &FallItem::m_Amtor);
    fields.Optional("m_PsLst", &FallItem::m_PsLst);
}

void FallItem::Init(int fallID, const BigInteger& fallCnt, int star, std::shared_ptr<Engine::SpriteAtlas> atlas) {
    m_FallID = fallID;
    m_FallCount = fallCnt;
    m_Star = star;
    m_Atlas = std::move(atlas);
    // Freezes the animation until TurnOver sets the speed back to 1.
    if (m_Amtor) m_Amtor->SetSpeed(0);
    m_BtnClick->clicked.Add({this, &FallItem::OnClick});
    m_Events.Listen(this, &FallItem::OnClickStep);

    m_PropBaseConfig = TDPropBaseTable::GetData(fallID);
    // Both listeners are already in place, so a card with an unknown id still turns, only without
    // new sprites or particles.
    if (!m_PropBaseConfig) return;
    const int quality = static_cast<int>(m_PropBaseConfig->quality());
    m_ImgEffect->SetSprite(m_Atlas->Find(Format("pai_effect_light_{0}@2x", quality)));
    // Quality 3 picks "pai_Bg_3@2x".
    m_ImgBg->SetSprite(m_Atlas->Find(Format("pai_Bg_{0}@2x", quality)));
    m_ImgRes->SetSprite(PropMgr::S()->GetIconSprite(fallID));
    // Has to follow the sprite, whose size it takes.
    m_ImgRes->SetNativeSize();
}

void FallItem::OnDestroy() { m_Events.Clear(); }

void FallItem::OnClickStep(const ClickResultStepEvent& /*event*/) { TurnOver(); }

void FallItem::OnClick() {
    TurnOver();
    // Sent after the card has turned, so a step event raised in answer finds it already done.
    Events::Send<ClickResultCardEvent>();
}

void FallItem::TurnOver() {
    // A card that was tapped stays face up when the rest are turned.
    if (!m_BtnClick->IsInteractive()) return;
    // The button doubles as the mark of a card still face down, which makes a second turn do
    // nothing.
    m_BtnClick->SetInteractive(false);
    if (!m_Amtor) return;
    m_Amtor->SetSpeed(1);
    m_Amtor->Play("UI_Boxopen_blackcard_001");
}

void FallItem::OnEffectActive() {
    if (!m_PropBaseConfig) return;
    const auto quality = static_cast<std::size_t>(m_PropBaseConfig->quality());
    // With 3 effects, quality 2 plays the last and 3 plays none. A negative quality turns into a
    // huge unsigned number and fails this test too.
    if (quality < m_PsLst.size()) Staging::ShowEffect(m_PsLst[quality]);
}

bool FallItem::OnClipEvent(std::string_view method) {
    // Must match the name of the event in the animation clip.
    if (method != "OnEffectActive") return false;
    OnEffectActive();
    return true;
}

void FallConsumeItem::Init(int fallID, const BigInteger& fallCnt, int star,
                           std::shared_ptr<Engine::SpriteAtlas> atlas) {
    FallItem::Init(fallID, fallCnt, star, std::move(atlas));
    // The text is optional for a plain card but used here without a check, so this kind must have
    // it assigned.
    m_TxtCnt->SetText(Format("+{0}", BigIntToShortHelper::BigToShortString(fallCnt)));
}

}  // namespace Torvane::Game
