#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"
#include "game/world/shared/WorldWidget.h"

namespace Pellam {
class BigInteger;
}

namespace Torvane::Game {

// The coins that spring from a fallen enemy: its children hop out, turn into icons that fly to the top bar, and a
// label tells the amount. It returns to its pool by itself.
class IdleCoinEffect final : public Engine::Component {
public:
    static constexpr std::string_view kPool = "idlecoin";

    // It must be in place and active. A boss spills every coin, any other enemy just over half of them.
    void Init(const BigInteger& addcoin, bool isBoss);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Toss(Handle<SceneObject> coin);
    void Collect(Handle<SceneObject> coin);
    void KillSequences();

    std::vector<Handle<SceneObject>> m_LstCoin;
    std::vector<WidgetLoan> m_WorldUI1;  // The flying icons.
    WidgetLoan m_WorldUI2;               // The label.
    int m_Timer = -1;
    std::vector<Engine::Tween> m_Seq;
};

}  // namespace Torvane::Game
