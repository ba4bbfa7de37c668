#include <unistd.h>

#include <iostream>

#include "base/File.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/ui/Text.h"
#include "game/Register.h"
#include "game/tables/TDTestGuideConfig.h"
#include "game/tutorial/TestGuideMgr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"
#include "tests/support/Process.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"
#include "tools/drive/Tutorial.h"

namespace Torvane::Game {
namespace {

using enum TestGuideMgr::Type;

// Won all the way, and with its dragon day lost once.
TEST(WholeTutorial, ItsScriptsLeaveNoStepUndone) {
    for (const std::string script : {"tutorial", "tutorial-defeat"}) {
        const auto data = Testing::DataFolder() / script;
        Testing::Process run(
            {"env", "-C", Testing::TempFolder(), Testing::BuildFolder() / "torvane-drive", "--data", data, "-"},
            Base::Replace(Base::ReadFile(Testing::SourceFolder() / "tests/scenarios" / (script + ".play")).value(),
                          "shot ", "# "));
        ASSERT_EQ(run.Wait(), 0) << script << run.GetErrors();
        const std::string preferences = Base::ReadFile(data / "prefs.json").value();
        for (const auto& [first, last] :
             {std::pair{FirstOpen, FirstWeaponTips}, {FirstLose, FirstCloseWeaponUpgrade}}) {
            for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step) {
                EXPECT_THAT(preferences, testing::HasSubstr(Format("\"test_guide_{0}\": 1", step))) << script;
            }
        }
    }
}

enum Outcome { kFinished, kStuck, kKilled };

bool IsDone(TestGuideMgr::Type step) { return TestGuideMgr::GetTaps(static_cast<int>(step)) > 0; }

// Ends the process, with no hook run, the first time that any run reaches this moment.
void DieOnceAt(const std::string& moment) {
    const auto mark = Testing::TempFolder() / "moments" / Base::Md5Hex(moment);
    if (!std::filesystem::exists(mark) && Base::WriteFileSafely(mark, moment)) _exit(kKilled);
}

void DieAtEachNewMoment() {
    if (const auto tip = Drive::Target("TestGuidePanel.m_TxtTips").FindShown())
        DieOnceAt(Engine::FindShownText(*tip).value());
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        static std::set<int> seen;
        if (TestGuideMgr::GetTaps(step->iD()) > 0 && seen.insert(step->iD()).second)
            DieOnceAt(Format("after {0}", step->iD()));
    }
}

// Does what a player would on whatever screen is up: follows the tutorial, wins until the new weapon is taken along,
// then loses, and then goes to the workbench. A battle lost sooner, by a death of the process, leads there first.
void PlayOn(Drive::Driver& driver) {
    driver.Wait(1);
    if (Drive::Target("LoadingPanel").FindShown() || Drive::TapTutorialStep(driver)) return;
    const char* prepare = IsDone(FirstClickWeaponUpgrade) && !IsDone(FirstCloseWeaponUpgrade)
                              ? "StartBattlePropItem.m_PropCard.m_BtnUpgrade"
                              : "StartBattlePanel.m_BtnFight";
    for (const char* button :
         {"OfflineRewardsPanel.m_BtnGet", "FallSettlementPanel.m_BtnGet", "FallSettlementPanel.m_BtnStepClick",
          "VictoryPanel.m_BtnOpen", "DefeatedPanel.m_BtnOpen", "UpgradePropPanel.m_BtnUpgrade", prepare,
          "IdlePanel.m_BtnGo"}) {
        if (Drive::Target(button).FindShown()) return driver.Execute(Format("tap {0}", button));
    }
    if (Drive::Target("GamingPanel").FindShown() && !IsDone(FirstChooseNewWeapom)) driver.Execute("try fight 20");
}

Outcome RunOnce(int hoursLater) {
    Engine::ApplicationOptions options = Drive::Driver::GetDefaultOptions(Testing::DataFolder());
    options.simulatedStart = *options.simulatedStart + Base::TimeSpan::FromHours(hoursLater);
    Engine::Application application(options);
    Drive::Driver driver(application, std::cout);
    RegisterGame();
    driver.Boot();
    driver.Play(Format("allow {0}\nuntil IdlePanel", Testing::kDeathLine));
    Engine::App::AddSystem(Engine::Phase::Input, DieAtEachNewMoment);
    for (int turns = 0; turns < 600; ++turns) {
        if (IsDone(FirstWeaponTips) && IsDone(FirstUpgradeWeapon) && IsDone(FirstCloseWeaponUpgrade)) return kFinished;
        PlayOn(driver);
    }
    return kStuck;
}

TEST(WholeTutorial, BeingKilledAtEveryStepAndAfterItNeverLeavesItStuck) {
    const auto moments = Testing::TempFolder() / "moments";
    int outcome = kKilled;
    for (int run = 0; outcome == kKilled; ++run) outcome = Testing::RunInChild([run] { return RunOnce(run); });
    EXPECT_EQ(outcome, kFinished) << Base::ReadFile(Testing::DataFolder() / "prefs.json").value_or("");
    // Two moments for each step, but for those that a battle may end without showing.
    EXPECT_GE(std::distance(std::filesystem::directory_iterator(moments), {}), 2 * 22);
}

}  // namespace
}  // namespace Torvane::Game
