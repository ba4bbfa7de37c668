#include <unistd.h>

#include <iostream>

#include "base/File.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "game/Register.h"
#include "game/core/UIID.h"
#include "game/tables/TDTestGuideConfig.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/tutorial/TestGuidePanel.h"
#include "pellam/ui/UIMgr.h"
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

// What a step's tip lies over, once the step has settled, as the player sees it.
class TipWatch {
public:
    void Look() {
        const auto panel = UIMgr::S()->FindPanel(UIID::TestGuidePanel);
        const auto target = panel ? panel.As<TestGuidePanel>()->GetTapTarget() : nullptr;
        const auto words = Drive::Target("TestGuidePanel.m_TxtTips").FindShown();
        if (!target || target == panel->Object().FindDescendant("Anywhere") || !words) {
            m_Step.reset();
            return;
        }
        const std::string text = Engine::FindShownText(*words).value();
        const auto step =
            std::find_if(TDTestGuideConfigTable::dataList().begin(), TDTestGuideConfigTable::dataList().end(),
                         [&](const auto& row) { return row->tips() == text; });
        ASSERT_NE(step, TDTestGuideConfigTable::dataList().end()) << text;
        // One step may open as the one before closes.
        if ((*step)->iD() != m_Step) {
            m_Step = (*step)->iD();
            m_Since = Engine::Time::RealSeconds();
        }
        if (Engine::Time::RealSeconds() - m_Since < 0.2) return;
        m_Seen.insert((*step)->iD());

        const SceneObject& tip = *panel->Object().FindDescendant("Speech");
        const Engine::Rect bubble = Union(Box(tip), Box(*tip.FindDescendant("Sergeant")));
        const auto clear = [&](const SceneObject& covered, std::string_view what) {
            EXPECT_FALSE(bubble.Overlaps(Box(covered))) << "step " << (*step)->iD() << ": " << what;
        };
        EXPECT_TRUE(Engine::Rect::FromCorners({}, Engine::Screen::GetSize()).Contains(bubble.GetCenter()));
        // The hand pulses and buttons squash, and the tip must not shake with them once the screen has come to rest.
        if (Engine::Time::RealSeconds() - m_Since > 0.6) {
            const auto [first, isNew] = m_Settled.try_emplace((*step)->iD(), bubble.GetCenter());
            EXPECT_LT(glm::distance(first->second, bubble.GetCenter()), 1) << "step " << (*step)->iD();
        }
        clear(*target, "the target");
        clear(*panel->Object().FindDescendant("Finger"), "the hand");
        // The rows that its words speak of: the card whose button it points at, and the figures that an upgrade
        // raises.
        using enum TestGuideMgr::Type;
        if ((*step)->iD() == static_cast<int>(FirstClickWeaponUpgrade))
            clear(*Drive::Target("StartBattlePropItem.m_PropCard").Require(), "the weapon's card");
        if ((*step)->iD() == static_cast<int>(FirstUpgradeWeapon)) {
            const SceneObject& screen = UIMgr::S()->FindPanel(UIID::UpgradePropPanel)->Object();
            for (const char* row : {"Level", "Progress", "Values"}) clear(*screen.FindDescendant(row), row);
        }

        // The finger points beside the target's words, which tell what the tap will do and cost: it may touch the last
        // letter, no more.
        const Vector3 fingertip = panel->Object().FindDescendant("Ripple")->GetPosition();
        for (const auto& label : target->GetComponentsInChildren<Engine::Text>()) {
            EXPECT_FALSE(LettersOf(*label).Contains(Vector2(label->Object().InverseTransformPoint(fingertip))))
                << "step " << (*step)->iD() << ": the hand on " << label->GetText();
        }
    }

    const std::set<int>& GetSeen() const { return m_Seen; }

private:
    // From the start of its first letter to the start of its last, in its own space, and from the foot of a "p" to
    // the top of a capital.
    static Engine::Rect LettersOf(const Engine::Text& label) {
        const Engine::TextLayout letters = label.LayOut();
        if (letters.glyphs.empty()) return {};
        const Vector2 first = letters.glyphs.front().origin, last = letters.glyphs.back().origin;
        return Engine::Rect::FromCorners(first - Vector2(0, 0.2f * letters.fontSize),
                                         {last.x, first.y + 0.75f * letters.fontSize});
    }
    static Engine::Rect Box(const SceneObject& object) { return Engine::GetScreenRect(object).value(); }
    static Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
        return Engine::Rect::FromCorners(glm::min(a.GetMin(), b.GetMin()), glm::max(a.GetMax(), b.GetMax()));
    }

    std::optional<int> m_Step;
    double m_Since = 0;
    std::set<int> m_Seen;
    std::map<int, Vector2> m_Settled;
};

class TutorialOnScreenTest : public testing::TestWithParam<std::pair<int, int>> {};

// A step's tip stands beside what it points at, and never over it, on every shape of screen.
TEST_P(TutorialOnScreenTest, ATipLeavesItsTargetItsHandAndTheRowsItSpeaksOfInSight) {
    Engine::ApplicationOptions options = Drive::Driver::GetDefaultOptions(Testing::DataFolder());
    std::tie(options.width, options.height) = GetParam();
    Engine::Application application(options);
    Drive::Driver driver(application, std::cout);
    RegisterGame();
    driver.Boot();
    TipWatch watch;
    Engine::App::AddSystem(Engine::Phase::EndOfFrame, [&watch] { watch.Look(); });
    driver.Play(Base::Replace(Base::ReadFile(Testing::SourceFolder() / "tests/scenarios/tutorial.play").value(),
                              "shot ", "# "));
    std::set<int> pointing;
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        if (step->isUI() && !step->tips().empty()) pointing.insert(step->iD());
    }
    EXPECT_EQ(watch.GetSeen(), pointing);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOnScreenTest,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(540, 1200),
                                         std::pair(447, 994)));

}  // namespace
}  // namespace Torvane::Game
