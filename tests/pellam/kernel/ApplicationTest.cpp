/*
 * Tests how the application starts, passes on lifecycle events and loop updates, and handles keys
 * and the language. Note makes callbacks that append a letter to m_Notes, so the order of calls
 * can be compared as one string.
 */
#include "engine/app/Prefs.h"
#include "pellam/AbstractApplicationMgr.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/app/AppLoopMgr.h"
#include "pellam/kernel/app/KeyCodeTracker.h"
#include "pellam/kernel/app/KeyboardInputter.h"
#include "pellam/tables/I18Mgr.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using Engine::Key;
using testing::ElementsAre;

struct TinyApp : AbstractApplicationMgr<TinyApp> {
    // Asking for the prefix here also shows that the language can be read as early as the first
    // startup step.
    void InitThirdLibConfig() override { steps += I18Mgr::S()->langugePrefix() + " libraries"; }
    void InitAppEnvironment() override { steps += " environment"; }
    void StartGame() override { steps += " game"; }

    std::string steps;
};

class Application : public Testing::EngineTest {
protected:
    Pellam::Run<> Note(char letter) {
        return [this, letter] { m_Notes += letter; };
    }

    std::string m_Notes;
};

TEST_F(Application, StartsInOrderOnce) {
    TinyApp::S();
    Step(2);
    EXPECT_EQ(TinyApp::S()->steps, "en libraries environment game");
}

TEST_F(Application, LifecycleEventsReachEveryListenerWhateverThrows) {
    ExpectError("listener fails");
    TinyApp::S();
    Step();
    std::vector<std::string> heard;
    for (int id = 1000003; id <= 1000007; ++id) {
        // The throwing listener is registered first, so the one below is reached only if the
        // exception is contained for each listener.
        EventSystem::S()->Register(id, [](int, const Args&) { throw std::runtime_error("listener fails"); });
        EventSystem::S()->Register(id, [&](int key, const Args& args) {
            // Events without arguments print the quit flag instead, so "7 True" shows that the
            // flag is set before the quit event is sent.
            heard.push_back(
                Format("{0} {1}", key % 10, args.empty() ? MonoSingleton::isApplicationQuit() : args.Get<bool>(0)));
        });
    }
    m_App.SetFocused(false);
    m_App.SetPaused(true);
    m_App.SetPaused(false);
    m_App.Quit();
    EXPECT_THAT(heard, ElementsAre("3 False", "6 False", "4 True", "5 True", "4 False", "5 False", "7 True"));
}

TEST_F(Application, ALoopSubscriberThatThrowsCostsOnlyThoseAfterIt) {
    ExpectError("subscriber fails");
    const Pellam::Run<> failOnce = [&] {
        // It removes itself before it throws; otherwise it would cut off b in the second frame
        // too. The frames thus give "a" and then "ab".
        AppLoopMgr::S()->onUpdate.Remove(failOnce);
        throw std::runtime_error("subscriber fails");
    };
    for (const auto& subscriber : {Note('a'), failOnce, Note('b')}) AppLoopMgr::S()->onUpdate.Add(subscriber);
    Step(2);
    EXPECT_EQ(m_Notes, "aab");
}

TEST_F(Application, TheBackKeyFallsToTheDefaultUnlessProcessedOrPaired) {
    KeyCodeTracker tracker;
    tracker.SetDefaultProcessListener(Note('d'));
    bool process = true;
    EventSystem::S()->Register(EngineEventID::BackKeyDown, [&](int, const Args& args) {
        m_Notes += 'k';
        if (process) args.Get<std::shared_ptr<KeyCodeEventInfo>>(0)->Process();
    });
    const auto press = [&] {
        for (const bool down : {true, false}) {
            Engine::Input::QueueKey(Key::Escape, down);
            Step();
            tracker.LateUpdate();
        }
        return std::exchange(m_Notes, "");
    };
    EXPECT_EQ(press(), "k");
    process = false;
    EXPECT_EQ(press(), "kd");
    // The default ran for the press just before, and a press soon after such a one counts as its
    // pair and gets no default. The wait breaks that pairing, so the next press gives "kd" again
    // and the one right behind it only "k".
    Wait(3);
    EXPECT_EQ(press(), "kd");
    EXPECT_EQ(press(), "k");
}

TEST_F(Application, AWatchedKeyBeginsRepeatsAndEnds) {
    KeyboardInputter keyboard;
    keyboard.RegisterKeyCodeMonitor(Key::F1, Note('b'), Note('e'), Note('p'));
    keyboard.RegisterKeyCodeMonitor(Key::F1, {}, Note('E'), {});
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 0 || frame == 3) Engine::Input::QueueKey(Key::F1, frame == 0);
        Step();
        keyboard.LateUpdate();
    }
    // The key goes down in frame 0 and up in frame 3: b begins, p repeats in frames 1 and 2, and
    // on release the later registration ends first. Empty callbacks are skipped.
    EXPECT_EQ(m_Notes, "bppEe");
}

TEST_F(Application, TheLanguageFollowsTheStoredChoice) {
    EventSystem::S()->Register(EngineEventID::OnLanguageChange,
                               [&](int, const Args&) { m_Notes += I18Mgr::S()->langugePrefix() + " "; });
    I18Mgr::S()->Init();
    I18Mgr::S()->SwitchLanguage(SystemLanguage::English);
    EXPECT_FALSE(Engine::Prefs::Has("lan_key"));

    for (const int number : {14, 40, 41, 42, 13, 99}) I18Mgr::S()->SwitchLanguage(static_cast<SystemLanguage>(number));
    // Both 13 and 99 give "fu", yet switching between them still sends an event, and the number
    // itself is stored.
    EXPECT_EQ(m_Notes, "fr zh tw en fu fu ");
    EXPECT_EQ(Engine::Prefs::GetInt("lan_key"), 99);
    EXPECT_EQ(I18Mgr::S()->GetLangShortString(), "Unknown");
}

TEST(Language, IsReadFromALocale) {
    // Chinese is told apart by its region or script, with either separator: 6 for plain zh, 40 for
    // zh_CN, 41 for zh-Hant-HK. "C" and an empty locale both give 42.
    const std::pair<const char*, int> cases[] = {{"fr_CA.UTF-8", 14}, {"fi_FI", 13}, {"zh", 6}, {"zh_CN", 40},
                                                 {"zh-Hant-HK", 41},  {"vi", 39},    {"C", 42}, {"", 42}};
    for (const auto& [locale, number] : cases) EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
}

}  // namespace
}  // namespace Pellam
