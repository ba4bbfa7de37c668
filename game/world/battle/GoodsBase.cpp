/*
 * Marks a pickup on the overlay while the battle runs, and turns it into a health or coin event
 * when it is collected. The marker has two ways out, the end of the battle and the pickup's own
 * destruction, and both lead to HideMarker.
 */
#include "game/world/battle/GoodsBase.h"

#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/Events.h"
#include "game/world/idle/IdleCoinEffect.h"
#include "game/world/shared/WorldOverlay.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {

void GoodsBase::Describe(Engine::Fields<GoodsBase>& fields) {
    fields.Inherit<EntityBase>();
    fields.Optional("m_type", &GoodsBase::m_type);
}

void GoodsBase::Init() {
    EntityBase::Init();
    if (const auto ui = WorldOverlay::S()) m_Ui = ui->AllocateGoodsUI(GetObject(), static_cast<int>(m_type));
    Listen<ShootBattleGameOverEvent>({this, [this](const ShootBattleGameOverEvent&) { HideMarker(); }});
}

void GoodsBase::UnRegisterEvent() {
    EntityBase::UnRegisterEvent();
    HideMarker();
}

void GoodsBase::GetValue() {
    if (m_type == GoodsType::Hp) {
        Events::Send(GoodsAddHpEvent{ValueExtensions::ShootBattleGoodsHp()});
    } else {
        ShowCoinEffect();
        const int day = PlayerInfoMgr::data()->currentIdleLevel;
        Events::Send(GoodsAddCoinEvent{ValueExtensions::ShootBattleGoodsCoin(day, m_type == GoodsType::CoinBig)});
    }
    // Last, because the coin effect takes its place and parent from this object.
    Engine::Destroy(GetObject());
}

void GoodsBase::ShowCoinEffect() const {
    constexpr float kHeight = 0.8f;
    const Handle<SceneObject> effect = GameObjectPoolMgr::S()->Allocate(kCoinPool);
    // Without an effect the pickup still counts: the caller goes on to send the coins.
    if (!effect || !effect->GetComponent<IdleCoinEffect>()) return;
    effect->SetPosition(Object().GetPosition() + Engine::kUp * kHeight);
    effect->SetParent(Object().GetParent());
    effect->SetActive(true);
}

void GoodsBase::HideMarker() {
    // m_Ui is cleared as the marker is taken, so the second of the two calls does nothing and
    // can't recycle it again.
    if (const Handle<WorldWidget> marker = std::exchange(m_Ui, {})) marker->Recycle();
}

}  // namespace Torvane::Game
