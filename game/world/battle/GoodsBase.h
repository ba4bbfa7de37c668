#pragma once

#include <string_view>

#include "game/world/battle/EntityBase.h"

namespace Torvane::Game {

class WorldWidget;

// A pickup of health or coins, with a marker that lasts until the battle is over.
class GoodsBase final : public EntityBase {
public:
    enum class GoodsType { Hp, Coin, CoinBig };

    // The battle keeps the coin effects of its pickups in this pool.
    static constexpr std::string_view kCoinPool = "battlecoin";

    static void Describe(Engine::Fields<GoodsBase>& fields);

    void Init() override;
    void UnRegisterEvent() override;
    void Tick(float /*delayTime*/) override {}
    // Collects it: announces its worth with OnGoodsAddHp or OnGoodsAddCoin, and destroys it.
    void GetValue();

private:
    void ShowCoinEffect() const;
    void HideMarker();

    GoodsType m_type = GoodsType::Hp;
    Handle<WorldWidget> m_Ui;
};

constexpr auto EnumNames(GoodsBase::GoodsType) {
    return Define::NameInOrder<GoodsBase::GoodsType>("Hp", "Coin", "CoinBig");
}

}  // namespace Torvane::Game
