/*
 * Tosses coins out of one spot and hands them over to the overlay. Init clears what the last use
 * left, starts a tween chain for each coin in use and sets the timer that returns the object to
 * its pool. A chain ends in Collect, which swaps the coin for a flying icon. Icons and label go
 * back to their pools by themselves, so they are held as WidgetLoan, which can tell when a widget
 * has moved on to another use.
 */
#include "game/world/idle/IdleCoinEffect.h"

#include "engine/tween/Tweens.h"
#include "game/world/shared/WorldOverlay.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {

using RandomHelper::Range;
namespace Tweens = Engine::Tweens;

namespace {

void PlayTokenSound() { AudioMgr::S()->PlaySound(Format("audio_coinsget{0}", Range(1, 4))); }

}  // namespace

void IdleCoinEffect::OnCreate() {
    m_LstCoin = Object().GetChildren();
    for (const Handle<SceneObject>& coin : m_LstCoin) coin->SetActive(false);
}

void IdleCoinEffect::Init(const BigInteger& addcoin, bool isBoss) {
    constexpr float kLifeSeconds = 0.8f;

    // The last use may not have run out. Its label stays where it is, and none of its coins is left lying.
    KillSequences();
    m_WorldUI1.clear();
    if (const auto label = m_WorldUI2.Get()) label->Bind(nullptr);
    // Of 10 coins a boss tosses all 10, and another enemy 10 / 2 + 1 = 6.
    const std::size_t used = isBoss ? m_LstCoin.size() : m_LstCoin.size() / 2 + 1;
    for (std::size_t i = 0; i < m_LstCoin.size(); ++i) {
        m_LstCoin[i]->SetActive(i < used);
        if (i < used) Toss(m_LstCoin[i]);
    }

    if (const auto ui = WorldOverlay::S()) {
        m_WorldUI2 = WidgetLoan(ui->AllocateAddCoin(GetObject(), addcoin));
        if (ui->showsCoins()) PlayTokenSound();
    }
    // A timer left from the last use would return the effect to its pool in the middle of this
    // one.
    Timer::CancelAndClear(m_Timer);
    m_Timer =
        Timer::S()->Post2Scale({this, [this](int) { GameObjectPoolMgr::S()->Recycle(GetObject()); }}, kLifeSeconds);
}

void IdleCoinEffect::Toss(Handle<SceneObject> coin) {
    coin->SetLocalPosition(Vector3(0));
    coin->SetLocalEuler({0, Range(-30.f, 30.f), 0});
    const Vector3 landing{Range(-1.5f, 1.5f), 0, Range(-1.f, 1.f)};

    const Engine::Sequence sequence = Tweens::MakeSequence().Wait(Range(0.f, 0.2f));
    const float height = 2 + Range(0.f, 0.5f);
    sequence.Then(Tweens::JumpLocal(coin, landing, height, 1, 0.5f + Range(0.f, 0.1f)).SetEase(Engine::Ease::Linear));
    const float bounce = 0.1f + Range(0.f, 0.1f);
    // This jump starts where the first one landed and has the same goal, so the coin bounces on
    // the spot.
    sequence.Then(Tweens::JumpLocal(coin, landing, bounce, 1, Range(0.1f, 0.2f)).SetEase(Engine::Ease::InQuad));
    sequence.Wait(Range(0.1f, 0.2f)).Call({this, [this, coin] { Collect(coin); }});
    m_Seq.push_back(sequence);
}

void IdleCoinEffect::Collect(Handle<SceneObject> coin) {
    if (const auto ui = WorldOverlay::S()) m_WorldUI1.emplace_back(ui->AllocateCoinUI(coin));
    coin->SetActive(false);
}

void IdleCoinEffect::KillSequences() {
    for (const Engine::Tween& sequence : std::exchange(m_Seq, {})) sequence.Kill();
}

void IdleCoinEffect::OnDestroy() {
    KillSequences();
    // This reaches the icons of the latest use, as Init has let go of the earlier ones.
    for (const WidgetLoan& icon : m_WorldUI1) icon.End();
    m_WorldUI2.End();
    Timer::CancelAndClear(m_Timer);
}

}  // namespace Torvane::Game
