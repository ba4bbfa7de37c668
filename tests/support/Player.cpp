/*
 * Plays the real game through the driver for tests that need to get somewhere and don't care how.
 * ReturnHome looks at the screen every half second and takes at most one action, until home stays
 * free; EnterBattle goes on from there. RunInChild is separate and isolates a whole piece of work
 * in a forked process.
 */
#include "tests/support/Player.h"

#include <sys/wait.h>
#include <unistd.h>

#include "base/Console.h"
#include "engine/scene/Scene.h"
#include "pellam/ui/AbstractPanel.h"
#include "tools/drive/Target.h"
#include "tools/drive/Tutorial.h"

namespace Testing {
namespace {

constexpr int kMostTurns = 400;
constexpr double kTurnSeconds = 0.5;

bool CanTap(std::string_view target) {
    const auto object = Drive::Target(target).FindShown();
    return object && Drive::IsReachable(*object);
}

// The order of the names is a priority over all panels: a retreat button on any of them is tapped
// before a close button on another. Taps at most once and tells whether it did.
bool TapAWayOut(Drive::Driver& driver) {
    const auto panels = Engine::Scenes::FindComponents<Pellam::AbstractPanel>();
    for (const char* field : {"m_BtnRetreat", "m_BtnClose", "m_btnClose", "m_BtnBack", "m_BtnGet", "m_BtnStepClick",
                              "m_BtnOpen", "m_BtnConfirm", "m_BtnPause"}) {
        for (const auto& panel : panels) {
            const std::string target = panel->GetClass().name + "." + field;
            if (!panel->GetClass().fields().Find(field) || !CanTap(target)) continue;
            driver.Execute("tap " + target);
            return true;
        }
    }
    return false;
}

std::string ListPanels() {
    std::string names;
    for (const auto& panel : Engine::Scenes::FindComponents<Pellam::AbstractPanel>())
        names += " " + panel->GetClass().name;
    return names;
}

}  // namespace

void ReturnHome(Drive::Driver& driver) {
    // Home must stay free for a while, since an ad or a tutorial step may be about to cover it.
    for (int turn = 0, freeTurns = 0; freeTurns < 3; ++turn) {
        if (turn == kMostTurns) throw std::runtime_error("Home can't be reached from:" + ListPanels());
        driver.Wait(kTurnSeconds);
        freeTurns = CanTap("IdlePanel.m_BtnGo") ? freeTurns + 1 : 0;
        if (freeTurns > 0 || Drive::TapTutorialStep(driver) || TapAWayOut(driver)) continue;
        if (Drive::Target("GamingPanel").FindShown()) driver.Execute("try fight 3");
    }
}

void EnterBattle(Drive::Driver& driver) {
    // Expects the go button to be free, as ReturnHome leaves it.
    driver.Play(
        "tap IdlePanel.m_BtnGo\nuntil StartBattlePanel.m_BtnFight\ntap StartBattlePanel.m_BtnFight\nuntil "
        "GamingPanel\ngone LoadingPanel");
}

int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // An exception skips the assignment and leaves this value. Only the low eight bits of an
        // answer reach the parent, so `body` should stay below 100 to be told apart from a throw
        // or a signal.
        int answer = kBodyThrew;
        Base::Guarded([&] { answer = body(); });
        // A normal exit would run the parent's static destructors in the copy, and so remove a
        // temporary folder that the parent still uses.
        _exit(answer);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("Can't run a child process");
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Testing
