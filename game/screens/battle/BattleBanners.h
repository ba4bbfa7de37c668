#pragma once

#include "game/Common.h"
#include "game/events/Events.h"
#include "game/widgets/ClosingPanel.h"
#include "pellam/kernel/Timer.h"

namespace Engine {
class ClipPlayer;
}  // namespace Engine

namespace Torvane::Game {

// Calls out head shots and streaks of kills. A streak ends after five seconds of game time without a kill. While a
// boss is announced, kills are counted but not called out.
class KillTipsPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<KillTipsPanel>& fields);

    void OnClickClose() { HideSelfWithAnim(); }
    // Cuts off the call-out on screen.
    void Quiet();

private:
    void OnOpen() override;
    void OnUpdate() override;

    void OnKill(const BlowEnemyHeadEvent& event);

    Handle<Engine::ClipPlayer> m_SkeletonAnim;
    float m_ResetTime = 0;  // Left of the streak.
    int m_KillCount = 0;
};

// Warns of a boss for three seconds, in either battle, or until a dragon has flown in. Its argument says whether that
// is a dragon.
class BossTipsPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<BossTipsPanel>& fields);

private:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { Timer::CancelAndClear(m_Timer); }

    Handle<Engine::ClipPlayer> m_SkeletonAnim;
    int m_Timer = Timer::kNone;
};

}  // namespace Torvane::Game
