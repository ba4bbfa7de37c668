/*
 * Plays at random: each turn of Monkey rolls a habit by weight from kHabits, runs it on the
 * driver, and then waits for a random number of frames. The choices are drawn from the driver's
 * one random generator, so adding or dropping a draw anywhere shifts those that follow. Places to
 * tap come from the controls that can be reached at that moment, or from the whole screen when
 * there are none.
 */
#include "tools/drive/Monkey.h"

#include <array>

#include "base/Format.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Control.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Fight.h"
#include "tools/drive/Target.h"

namespace Drive {
namespace {

using Engine::Vector2;

// Gives a reference into `choices`, which must not be empty. A temporary array works as long as
// the result is used within the same expression.
template <class Choices>
const auto& PickFrom(Driver& driver, const Choices& choices) {
    return choices[driver.GetRandom().Range(0, static_cast<int>(std::size(choices)))];
}

Vector2 Anywhere(Driver& driver) {
    Engine::Random& random = driver.GetRandom();
    return Vector2{random.Value(), random.Value()} * Engine::Screen::GetSize();
}

Vector2 OnAControl(Driver& driver) {
    // Each control that can't be reached is dropped from the list, so the loop ends even if none
    // can.
    for (auto controls = Engine::Scenes::FindComponents<Engine::Control>(); !controls.empty();) {
        // A copy of the handle rather than a reference, since the erase below shifts the elements
        // of the list.
        const auto control = PickFrom(driver, controls);
        // IsReachable has already found the object on the screen, so the second look has a value
        // to dereference.
        if (IsReachable(control->Object())) return FindOnScreen(control->Object())->GetCenter();
        std::erase(controls, control);
    }
    return Anywhere(driver);
}

void DoubleTap(Driver& driver) {
    // Chosen once, so that both taps hit the same place even if the first one moves or closes the
    // control.
    const Vector2 place = OnAControl(driver);
    driver.Tap(place);
    driver.Tap(place);
}

// In battle this also aims and fires.
void Drag(Driver& driver) {
    const Vector2 from = Anywhere(driver);
    // Part of the way to a second random point, which makes long drags rarer than short ones.
    const Vector2 to = Engine::Lerp(from, Anywhere(driver), driver.GetRandom().Value());
    const int frames = driver.GetRandom().Range(2, 20);
    Engine::Input::QueuePointerPress(from);
    for (int frame = 1; frame <= frames; ++frame) {
        driver.Step();
        // With 4 frames the pointer moves to 0.25, 0.5, 0.75 and then 1, so it reaches `to` before
        // the release.
        Engine::Input::QueuePointerMove(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Engine::Input::QueuePointerRelease();
    driver.Step();
}

// Random taps find the way out of a battle long before it is decided, and would never see what follows one.
void FightOn(Driver& driver) {
    constexpr double kPatience = 60;
    // Otherwise this does nothing, and the turn still counts as an input.
    if (Target("GamingPanel").FindShown() && Engine::Time::GetScale() > 0)
        Fight(driver, kPatience, FightUntil::Decided);
}

struct Habit {
    int weight;
    void (*act)(Driver&);
};

constexpr auto kHabits = std::to_array<Habit>({
    {52, [](Driver& driver) { driver.Tap(OnAControl(driver)); }},
    {14, DoubleTap},
    {14, [](Driver& driver) { driver.Tap(Anywhere(driver)); }},
    {12, Drag},
    {2, FightOn},
    {3, [](Driver& driver) { driver.Execute("key back"); }},
    {1,
     [](Driver& driver) {
         driver.GetApplication().Suspend(PickFrom(driver, std::array{1, 45, 600, 7200, 100000}));
     }},
    {2,
     [](Driver& driver) {
         driver.Execute(Base::Format("ads {0}", PickFrom(driver, std::array{"reward", "skip", "nofill", "fail"})));
     }},
});
// Must equal the sum of the weights above. A larger number would let a roll run past the last
// habit, and a smaller one would starve the last ones.
constexpr int kAllWeights = 100;
// Repeats act as weights: four picks in ten add no pause, and one in ten waits for 24 frames.
constexpr std::array kPauseFrames{0, 0, 0, 0, 1, 1, 2, 4, 8, 24};

}  // namespace

void Monkey(Driver& driver, int inputs) {
    for (; inputs > 0; --inputs) {
        int roll = driver.GetRandom().Range(0, kAllWeights);
        // Takes off weights until the roll goes below zero: 60 - 52 = 8, then 8 - 14 = -6, which
        // picks DoubleTap. Rolls 0 to 51 pick the first habit.
        std::ranges::find_if(kHabits, [&roll](const Habit& habit) { return (roll -= habit.weight) < 0; })->act(driver);
        driver.Wait(PickFrom(driver, kPauseFrames) * Engine::Application::kSimulatedFrame);
    }
}

}  // namespace Drive
