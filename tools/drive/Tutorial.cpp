/*
 * Finds the tutorial's panel through the UI manager and taps through its steps, or marks the steps
 * as done in the preferences so that they needn't be played.
 */
#include "tools/drive/Tutorial.h"

#include "engine/app/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/UIID.h"
#include "game/tables/TDTestGuideConfig.h"
#include "game/tutorial/TestGuidePanel.h"
#include "pellam/ui/UIMgr.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

using Torvane::Game::TestGuidePanel;

constexpr double kReadingSeconds = 0.5;
constexpr double kQuietSeconds = 2;
// With the wait before each tap, this gives a step at least 10 seconds.
constexpr int kMostTries = 20;

Engine::Handle<TestGuidePanel> FindStep() {
    // There may be no manager yet, which counts as no step.
    const auto panels = Pellam::UIMgr::Existing();
    return panels ? panels->FindPanel(Torvane::Game::UIID::TestGuidePanel).As<TestGuidePanel>() : nullptr;
}

}  // namespace

bool TapTutorialStep(Driver& driver) {
    const auto step = FindStep();
    if (!step) return false;
    // The loading screen may still lie over it, and a step may take several taps.
    for (int tries = 0; FindStep() == step; ++tries) {
        if (tries == kMostTries) throw std::runtime_error("the tutorial's step doesn't take its tap");
        driver.Wait(kReadingSeconds);
        // Looked up after each wait, since the game has run on meanwhile. Without a target nothing
        // is tapped, but the try is used up.
        if (const auto target = step ? step->GetTapTarget() : nullptr)
            driver.Tap(Engine::GetScreenRect(*target).value().GetCenter());
    }
    return true;
}

void FollowTutorial(Driver& driver) {
    while (driver.RunUntil([] { return FindStep() != nullptr; }, kQuietSeconds)) TapTutorialStep(driver);
}

void SkipTutorial(Driver& driver) {
    driver.Execute("until LoadingPanel");
    for (const auto& step : Torvane::Game::TDTestGuideConfigTable::dataList()) {
        // One preference for each row of the table: the step with id 3 sets "test_guide_3".
        Engine::Prefs::SetInt(Base::Format("test_guide_{0}", step->iD()), 1);
    }
}

}  // namespace Drive
