/*
 * Checks two background duties through the saved record: saving when the focus changes, and
 * refilling a store box's daily ad openings.
 */
#include "engine/app/Prefs.h"
#include "game/tables/TDGameStore.h"
#include "pellam/kernel/EventSystem.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using UpkeepTest = Testing::GameTest;

TEST_F(UpkeepTest, LosingTheFocusSavesAndGainingItDoesNot) {
    BootToHome();
    Record().AddDiamond(5);
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, true);
    EXPECT_TRUE(Record().GetIsDataDirty());
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, false);
    EXPECT_FALSE(Record().GetIsDataDirty());
}

TEST_F(UpkeepTest, BoxesGetTheirOpeningsBackOnlyOnANewDay) {
    BootToHome();
    const auto box = Record().gameStoreDatas.saveDatas().front();
    const int daily = box->GetConfig()->itemMaxAdNum();
    box->UpdateCurItemAdNum();
    // The day hasn't changed, so after more than a minute the used opening is still missing.
    Wait(61);
    EXPECT_EQ(box->curItemAdNum, daily - 1);

    // With a different day stored, the next wait brings the count from daily - 1 back to daily.
    Engine::Prefs::SetString(Define::SIGN_DAY_KEY, "2026-01-14");
    Wait(61);
    EXPECT_EQ(box->curItemAdNum, daily);
}

}  // namespace
}  // namespace Torvane::Game
