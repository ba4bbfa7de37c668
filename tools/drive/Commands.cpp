/*
 * Reads the words of one script line and turns them into input, frames and checks on the Driver.
 * FindCommand maps a name to a function, which takes its own arguments from the Words that still
 * hold the rest of the line. Commands that send input queue it first and then step the driver,
 * since queued input needs a frame to be handled in. A command fails by throwing
 * std::runtime_error, to which the driver adds the script's line. Whatever words a command leaves
 * untaken are an error too, so each must take exactly what it understands.
 */
#include "tools/drive/Commands.h"

#include <map>

#include "base/File.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Text.h"
#include "game/core/UIID.h"
#include "pellam/ui/UIMgr.h"
#include "platform/ads/PlaceholderAd.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Fight.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Target.h"
#include "tools/drive/Tutorial.h"

namespace Drive {

using Base::Format;
using Engine::Vector2;
namespace Input = Engine::Input;

// The rest is kept trimmed here and after each Take, because Peek reads up to the first blank and
// would see an empty word if one led. Words holds only a view, so the line's text must outlive it.
Words::Words(std::string_view line) : m_Rest(Base::TrimView(line)) {}

bool Words::IsNumberNext() const { return Base::ParseDouble(Peek()).has_value(); }

// From "until Shop 5" this returns "until" and leaves "Shop 5".
std::string_view Words::Take() {
    if (IsEmpty()) throw std::runtime_error("the command needs more");
    const std::string_view word = Peek();
    m_Rest = Base::TrimView(m_Rest.substr(word.size()));
    return word;
}

// Take runs only when the word matches, so a mismatch consumes nothing and an empty rest gives
// false instead of throwing. The second comparison merely turns the taken word into true.
bool Words::TakeIf(std::string_view word) { return Peek() == word && Take() == word; }

// Unlike Take, this accepts an empty rest. It leaves nothing behind, which satisfies the driver's
// check for leftover words.
std::string_view Words::TakeRest() { return std::exchange(m_Rest, {}); }

double Words::TakeNumber() {
    const std::string_view word = Take();
    const std::optional<double> number = Base::ParseDouble(word);
    if (!number) throw std::runtime_error(Format("'{0}' is not a number", word));
    return *number;
}

double Words::TakeSeconds() {
    const double seconds = TakeNumber();
    if (seconds < 0) throw std::runtime_error("seconds can't be negative");
    return seconds;
}

namespace {

constexpr double kDefaultPatience = 30;
constexpr double kLongestFight = 300;
constexpr double kLongestSettling = 1;
constexpr int kStillFrames = 3;

// A script counts window pixels from the top left, as a picture of it does.
Vector2 TakePosition(Words& words) {
    // Two statements fix the order: as arguments of one call, x and y could be read either way
    // round.
    const double x = words.TakeNumber();
    const double y = words.TakeNumber();
    // The y axis is flipped, then the viewport's corner is taken off. With a drawable height of
    // 1080 and a viewport starting at (0, 60), the script's (200, 100) becomes (200, 980) and then
    // (200, 920).
    return Vector2(x, Engine::Screen::GetDrawableSize().y - y) - Engine::Screen::GetViewport().GetMin();
}

std::string TakeTargetText(Words& words) {
    const std::string_view name = words.Take();
    const std::optional<std::string> text = Engine::FindShownText(*Target(name).Require());
    if (!text) throw std::runtime_error(Format("{0} has no text", name));
    // A script's line can't hold a line break, so breaks become spaces and a text of several lines
    // can still be matched by `expect`.
    return Base::Replace(*text, "\n", " ");
}

// A panel's own object stands still while its parts come in.
bool IsInsideAnimation(Engine::Handle<Engine::SceneObject> object) {
    const auto element = object->GetComponentInParents<Engine::AnimatedElement>();
    return element && element->IsAnimating();
}

// Waits in two stages: first for the target to be shown, which fails when patience runs out, then
// for it to settle. The second result is ignored on purpose, so a target that never stops moving
// delays the script by a second at most and doesn't fail it.
void Until(Driver& driver, Words& words) {
    const Target target(words.Take());
    const double patience = words.TakeSeconds(kDefaultPatience);
    if (!driver.RunUntil([&] { return target.FindShown() != nullptr; }, patience)) {
        throw std::runtime_error(Format("it wasn't shown within {0} s", patience));
    }
    std::optional<Engine::Rect> last;
    int stillFrames = 0;
    driver.RunUntil(
        [&] {
            const auto object = target.FindShown();
            const std::optional<Engine::Rect> place = object ? FindOnScreen(*object) : std::nullopt;
            // The exchange stands first so that the last place is updated even while an animation
            // runs. Starting from no place, a motionless target with a place on screen gives
            // counts of 0, 1, 2 and 3 on successive checks, so settling costs three frames. If the
            // target vanishes meanwhile, two missing places compare equal and count as still.
            const bool still = std::exchange(last, place) == place && !(object && IsInsideAnimation(object));
            stillFrames = still ? stillFrames + 1 : 0;
            return stillFrames >= kStillFrames;
        },
        kLongestSettling);
}

void Gone(Driver& driver, Words& words) {
    const Target target(words.Take());
    const double patience = words.TakeSeconds(kDefaultPatience);
    // The condition is tested before any frame runs, so a target that is already gone costs no
    // time.
    if (!driver.RunUntil([&] { return !target.FindShown(); }, patience)) {
        throw std::runtime_error(Format("it was still shown after {0} s", patience));
    }
}

void Tap(Driver& driver, Words& words) {
    // A first word that parses as a number starts a position, so a target with such a name can't
    // be tapped by it.
    driver.Tap(words.IsNumberNext() ? TakePosition(words) : FindOnScreen(*Target(words.Take()).Require())->GetCenter());
}

// The pointer stays down after this command, so a drag is spelled out as `press`, some `move`
// lines and `release`, with a frame for each.
void Press(Driver& driver, Words& words) {
    Input::QueuePointerPress(TakePosition(words));
    driver.Step();
}

void Move(Driver& driver, Words& words) {
    Input::QueuePointerMove(TakePosition(words));
    driver.Step();
}

void Release(Driver& driver, Words&) {
    Input::QueuePointerRelease();
    driver.Step();
}

void Key(Driver& driver, Words& words) {
    const std::string_view name = words.Take();
    const std::optional<Engine::Key> key = Input::FindKey(name);
    if (!key) throw std::runtime_error(Format("there is no key '{0}'", name));
    // Text input is separate from the key itself: `key a` queues the text "a" as well as the key,
    // and the space key queues a blank whatever its name. Other keys with longer names type
    // nothing.
    if (name.size() == 1 || key == Engine::Key::Space) Input::QueueText(name.size() == 1 ? name : " ");
    // Down and up go into separate frames, so that one frame sees the key held.
    for (const bool down : {true, false}) {
        Input::QueueKey(*key, down);
        driver.Step();
    }
}

void Expect(Driver&, Words& words) {
    const std::string text = TakeTargetText(words);
    // The target's name has been taken by now, so the rest is the expected text and may contain
    // spaces. Blanks at either end don't count, but those inside must match exactly.
    if (Base::TrimView(text) != words.TakeRest()) throw std::runtime_error(Format("its text is '{0}'", text));
}

void Shot(Driver&, Words& words) {
    const std::string_view file = words.TakeRest();
    if (!file.ends_with(".png")) throw std::runtime_error("the file's name must end in .png");
    if (std::string error; !Base::WriteFileSafely(file, Engine::CaptureScreen().EncodePng(), &error)) {
        throw std::runtime_error("it can't be written: " + error);
    }
}

void FightToTheEnd(Driver& driver, Words& words) {
    // The optional words have a fixed order: aim, goal, seconds. `fight person boss 60` works,
    // while in `fight boss person` the last word is read as the seconds and refused.
    const Aim aim = words.TakeIf("blind") ? Aim::Blind : words.TakeIf("person") ? Aim::Person : Aim::Practised;
    const FightUntil goal = words.TakeIf("boss") ? FightUntil::BossComes : FightUntil::Decided;
    const double patience = words.TakeSeconds(kLongestFight);
    AimFigures figures;
    // The figures are filled in even when time runs out, so they are printed before the failure is
    // thrown.
    const bool decided = Fight(driver, patience, goal, aim, &figures);
    // A person's aim is the one whose figures are worth knowing; the others are set by their constants.
    if (aim == Aim::Person) driver.Print(figures.ToString());
    if (!decided) throw std::runtime_error(Format("the battle wasn't decided within {0} s", patience));
}

void Restart(Driver& driver, Words& words) {
    const bool kill = words.TakeIf("kill");
    // The delay is set even when the script gives none, as 0, because its presence is what tells a
    // restart from `quit` or `kill`. End only records the request; Play stops once this command
    // returns.
    driver.End({kill, words.TakeSeconds(0)});
}

void Ads(Driver&, Words& words) {
    using enum Platform::AdAnswer;
    static const std::map<std::string_view, Platform::AdAnswer> kAnswers{
        {"reward", Reward}, {"skip", Skip}, {"nofill", NoFill}, {"fail", Fail}};
    const auto found = kAnswers.find(words.Take());
    if (found == kAnswers.end()) throw std::runtime_error("it takes reward, skip, nofill or fail");
    Platform::SetAdAnswer(found->second);
}

// A panel is named as in `UIID`, or given by its number, as the framework's own are.
int TakePanel(Words& words) {
    const std::string_view name = words.Take();
    // Names are tried before numbers, so a panel's name wins if a word could be both.
    if (const std::optional<Torvane::Game::UIID> id = Torvane::Game::FindUIID(name)) return static_cast<int>(*id);
    if (const std::optional<int> number = Base::ParseInt(name)) return *number;
    throw std::runtime_error(Format("there is no panel '{0}'", name));
}

// Some panels have no way in, or out, from the game's own screens. Each word after the panel is true, false, a number,
// which is whole unless it has a point, or else a text: the panel's own arguments, as the script gives them.
void Open(Driver& driver, Words& words) {
    const int id = TakePanel(words);
    std::vector<Base::Arg> values;
    while (!words.IsEmpty()) {
        const std::string_view word = words.Take();
        const std::optional<double> value = Base::ParseDouble(word);
        if (word == "true" || word == "false") {
            values.emplace_back(word == "true");
        } else if (!value) {
            // The word is a view into the script's line, so the argument gets its own copy.
            values.emplace_back(std::string(word));
        } else if (word.find('.') == std::string_view::npos) {
            // The point alone decides the type: "3" is passed as an int and "3.0" as a float.
            values.emplace_back(Base::ToInt(*value));
        } else {
            values.emplace_back(static_cast<float>(*value));
        }
    }
    Pellam::UIMgr::S()->OpenPanel(id, Base::Args(std::move(values)));
    driver.Step();
}

void Close(Driver& driver, Words& words) {
    Pellam::UIMgr::S()->ClosePanelAsUIID(TakePanel(words));
    driver.Step();
}

// Only the command's own failure is forgiven, not a mistake in the script or an error in the log.
void Try(Driver& driver, Words& words) {
    // ScriptError derives from std::runtime_error, so it must be caught first or the second
    // handler would swallow it too. An unknown command, leftover words and a logged error all
    // arrive as ScriptError. Frames the failed command has already run are not undone.
    try {
        driver.Execute(words.TakeRest());
    } catch (const ScriptError&) {
        throw;
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

Command FindCommand(std::string_view name) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer that
    // Command is.
    static const std::map<std::string_view, Command> kCommands{
        {"wait", [](Driver& driver, Words& words) { driver.Wait(words.TakeSeconds()); }},
        {"until", Until},
        {"gone", Gone},
        {"tap", Tap},
        {"press", Press},
        {"move", Move},
        {"release", Release},
        {"key", Key},
        {"text", [](Driver& driver, Words& words) { driver.Print(TakeTargetText(words)); }},
        {"expect", Expect},
        {"shot", Shot},
        {"suspend", [](Driver& driver, Words& words) { driver.GetApplication().Suspend(words.TakeSeconds()); }},
        {"restart", Restart},
        {"ads", Ads},
        {"open", Open},
        {"close", Close},
        // The driver has read these before the run began.
        {"allow", [](Driver&, Words& words) { words.TakeRest(); }},
        {"monkey", [](Driver& driver, Words& words) { Monkey(driver, Base::ToInt(words.TakeNumber())); }},
        {"try", Try},
        {"fight", FightToTheEnd},
        {"tutorial",
         [](Driver& driver, Words& words) { words.TakeIf("skip") ? SkipTutorial(driver) : FollowTutorial(driver); }},
        {"stats", [](Driver& driver, Words&) { driver.Print(driver.TakeStats().ToJson()); }},
        {"quit", [](Driver& driver, Words&) { driver.End({}); }},
        {"kill", [](Driver& driver, Words&) { driver.End({.kill = true}); }},
    };
    const auto found = kCommands.find(name);
    return found == kCommands.end() ? nullptr : found->second;
}

}  // namespace Drive
